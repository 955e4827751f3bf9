#include "host_clock.h"

#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <type_traits>

#include "zyph/file_stamp.h"

namespace {

// The zone file that the C library reads when TZ is not set.
const char kLocaltime[] = "/etc/localtime";
// The kernel's counters, with its boot second.
const char kProcStat[] = "/proc/stat";
const std::int64_t kNanosecondsPerSecond = 1000000000;
// Room for TZ's value and its terminating zero in a record.
const std::size_t kZoneTextCapacity = 64;

std::int64_t nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * kNanosecondsPerSecond + t.tv_nsec;
}

// A value that any thread reads without a lock while writers, one at a time, replace it. The
// value is kept as words between two counts of a sequence number, odd while a writer is at work;
// a reader copies the words and keeps the copy only when the count was even and the same before
// and after. Every access is atomic, so readers never race with a writer. Holds zero bytes until
// the first write.
template <class T>
class Published {
  static_assert(std::is_trivially_copyable<T>::value, "kept as raw words");

 public:
  // The value of the last completed write. Takes no lock; copies again while a write is under way.
  T read() const {
    std::uint64_t words[kWords];
    for (;;) {
      const std::uint64_t before = m_sequence.load(std::memory_order_acquire);
      for (std::size_t i = 0; i < kWords; ++i)
        words[i] = m_words[i].load(std::memory_order_acquire);
      // A word stored after a writer's odd count brings that count with it (release store,
      // acquire load), so this second reading differs from the first whenever a word is new.
      if ((before & 1u) == 0 && m_sequence.load(std::memory_order_relaxed) == before) break;
      std::this_thread::yield();  // a writer is at work: let it finish
    }
    T value;
    std::memcpy(&value, words, sizeof value);
    return value;
  }

  // Replaces the value. The caller keeps writers apart.
  void write(const T& value) {
    std::uint64_t words[kWords] = {};
    std::memcpy(words, &value, sizeof value);
    const std::uint64_t count = m_sequence.load(std::memory_order_relaxed);
    m_sequence.store(count + 1, std::memory_order_relaxed);
    for (std::size_t i = 0; i < kWords; ++i) m_words[i].store(words[i], std::memory_order_release);
    m_sequence.store(count + 2, std::memory_order_release);
  }

 private:
  static constexpr std::size_t kWords = (sizeof(T) + 7) / 8;

  std::atomic<std::uint64_t> m_sequence{0};
  std::atomic<std::uint64_t> m_words[kWords] = {};
};

// What the C library reads for the zone: TZ's value when TZ is set, /etc/localtime otherwise.
struct ZoneSource {
  enum Kind : std::int32_t { kNone = 0, kFile, kText };
  Kind kind;                     // kNone (also zero bytes) names no zone
  ZYPH::FileStamp file;          // kFile: the version of /etc/localtime
  char text[kZoneTextCapacity];  // kText: TZ's value

  // True when both name the same zone: the same version of /etc/localtime, or the same TZ.
  bool same(const ZoneSource& other) const {
    if (kind != other.kind || kind == kNone) return false;
    return kind == kFile ? file.sameVersion(other.file) : std::strcmp(text, other.text) == 0;
  }
};

// The zone's source as it stands; kNone when TZ's value is too long to keep.
ZoneSource currentSource() {
  ZoneSource source{};
  const char* tz = std::getenv("TZ");
  if (tz == nullptr) {
    source.kind = ZoneSource::kFile;
    source.file = ZYPH::FileStamp::of(kLocaltime);
    return source;
  }
  const std::size_t length = std::strlen(tz);
  if (length < kZoneTextCapacity) {
    source.kind = ZoneSource::kText;
    std::memcpy(source.text, tz, length + 1);
  }
  return source;
}

// The offset of the library's zone at `seconds` since the epoch, in minutes east of UTC.
std::int32_t offsetAt(std::int64_t seconds) {
  const time_t instant = static_cast<time_t>(seconds);
  struct tm local;
  if (!localtime_r(&instant, &local)) return 0;
  return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

// The kernel's boot second (btime in /proc/stat), or -1 when it cannot be read.
std::int64_t kernelBootSecond() {
  std::FILE* stat = std::fopen(kProcStat, "re");
  if (stat == nullptr) return -1;
  std::int64_t second = -1;
  char chunk[256];
  bool lineStart = true;  // lines longer than a chunk come in several
  while (std::fgets(chunk, sizeof chunk, stat) != nullptr) {
    static const char kKey[] = "btime ";
    if (lineStart && std::strncmp(chunk, kKey, sizeof kKey - 1) == 0) {
      char* end = nullptr;
      errno = 0;
      const long long value = std::strtoll(chunk + sizeof kKey - 1, &end, 10);
      if (errno == 0 && end != chunk + sizeof kKey - 1 && (*end == '\n' || *end == '\0'))
        second = value;
      break;
    }
    lineStart = std::strchr(chunk, '\n') != nullptr;
  }
  std::fclose(stat);
  return second;
}

// Where the boot instant lies, in nanoseconds since the epoch: from `earliest` to `latest`, a
// few dozen nanoseconds apart (more when the thread was preempted between the readings).
struct BootWindow {
  std::int64_t earliest;
  std::int64_t latest;

  // True when the boot instant may lie in the whole second `second`.
  bool holds(std::int64_t second) const {
    return second * kNanosecondsPerSecond <= latest &&
           earliest < (second + 1) * kNanosecondsPerSecond;
  }
  // The whole second of the boot instant, as the kernel counts it (the floor). Where the window
  // spans the start of a second, the readings cannot tell, and the kernel is asked.
  std::int64_t second() const {
    const std::int64_t first = earliest / kNanosecondsPerSecond;
    const std::int64_t last = latest / kNanosecondsPerSecond;
    if (first == last) return first;
    const std::int64_t kernel = kernelBootSecond();
    return kernel >= 0 && holds(kernel) ? kernel : last;
  }
};

// The library's offset at one instant of the recorded zone.
struct Memo {
  bool known;
  std::int64_t seconds;
  std::int32_t offset;

  bool holds(std::int64_t at) const { return known && seconds == at; }
  // Asks the library unless the memo holds `at` already.
  void fill(std::int64_t at) {
    if (holds(at)) return;
    known = true;
    seconds = at;
    offset = offsetAt(at);
  }
};

// The zone that this unit last had the library read, and the library's offsets in it.
struct ZoneRecord {
  ZoneSource source;  // kNone: nothing recorded
  Memo boot;          // at the boot instant
  Memo second;        // at the last second asked for
};

Published<ZoneRecord> g_zone;
// Held while the library is asked anything and a record written.
std::mutex g_zoneWriter;

// Has the library read its zone anew and gives the record of it, with no offsets yet. The
// source is recorded only when it is the same after tzset as before, since the library looked
// at it in between; one that changed meanwhile (the library may have read either version) is
// left out, so that the next call asks again. The caller holds g_zoneWriter.
ZoneRecord readZone(const ZoneSource& source) {
  ZoneRecord record{};
  tzset();
  if (source.kind != ZoneSource::kNone && currentSource().same(source)) record.source = source;
  return record;
}

}  // namespace

HostClock::Reading HostClock::read() {
  const ZoneSource source = currentSource();
  timespec real = {0, 0};
  timespec bootBefore = {0, 0};
  timespec bootAfter = {0, 0};
  Reading reading;
  // The time since boot read on both sides of the wall clock: the boot instant lies between
  // the wall clock less the second reading and the wall clock less the first.
  reading.booted = clock_gettime(CLOCK_BOOTTIME, &bootBefore) == 0;
  const bool clocks = clock_gettime(CLOCK_REALTIME, &real) == 0;
  reading.booted = reading.booted && clocks && clock_gettime(CLOCK_BOOTTIME, &bootAfter) == 0;
  if (!clocks) real = timespec{0, 0};
  reading.now.usec = static_cast<std::uint64_t>(real.tv_sec) * 1000000u +
                     static_cast<std::uint64_t>(real.tv_nsec / 1000);
  const std::int64_t nowSeconds = real.tv_sec;
  BootWindow window = {0, 0};
  if (reading.booted) {
    window.earliest = nanoseconds(real) - nanoseconds(bootAfter);
    window.latest = nanoseconds(real) - nanoseconds(bootBefore);
    reading.booted = window.earliest >= 0;
  }

  ZoneRecord record = g_zone.read();
  const bool steady = record.source.same(source) && record.second.holds(nowSeconds) &&
                      (!reading.booted || (record.boot.known && window.holds(record.boot.seconds)));
  if (!steady) {
    std::lock_guard<std::mutex> lock(g_zoneWriter);
    record = g_zone.read();
    // The boot second recorded stays while the readings allow it, whatever the zone.
    const Memo boot = record.boot;
    if (!record.source.same(source)) record = readZone(source);
    record.second.fill(nowSeconds);
    if (reading.booted) {
      record.boot.fill(boot.known && window.holds(boot.seconds) ? boot.seconds : window.second());
    }
    g_zone.write(record);
  }
  reading.now.offset = record.second.offset;
  if (reading.booted)
    reading.boot.usec = static_cast<std::uint64_t>(record.boot.seconds) * 1000000u;
  reading.boot.offset = record.boot.offset;
  return reading;
}
