// The operating-system instance's clock in a long-lived process: the offset and the local time
// follow a zone change made through SetTimeZone, behind the module's back or through TZ, at once
// and whichever provider object or thread enumerates; the boot time stays the same on every
// enumeration of one boot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "ZYPH_OperatingSystem.h"
#include "host_setup.h"
#include "module_harness.h"
#include "testing.h"

using module_testing::Module;
using module_testing::Provider;

namespace {

struct Zone {
  const char* name;
  int offset;
};

// Zones without daylight saving time, so that their offsets hold on any date.
const Zone kTokyo = {"Asia/Tokyo", 540}, kKolkata = {"Asia/Kolkata", 330},
           kBogota = {"America/Bogota", -300};

struct Reading {
  int currentTimeZone = 0;
  cimple::Datetime local;
  cimple::Datetime boot;
};

Reading enumerate(Provider& os) {
  Provider::Enumeration result;
  os.enumerate(result);
  EXPECT_EQ(result.instances.size(), 1u);
  Reading reading;
  if (result.instances.empty()) return reading;
  auto* i = static_cast<cimple::ZYPH_OperatingSystem*>(result.instances[0]);
  reading.currentTimeZone = i->CurrentTimeZone.value;
  reading.local = i->LocalDateTime.value;
  reading.boot = i->LastBootUpTime.value;
  EXPECT_FALSE(i->LastBootUpTime.null);
  return reading;
}

// The text's hour of day against the UTC hour of the same instant moved by `offset` minutes.
void expectWallClockAt(const cimple::Datetime& stamp, int offset) {
  std::string text = stamp.ascii();
  long shifted = static_cast<long>(stamp.usec() / 1000000) + offset * 60L;
  long hour = (shifted / 3600) % 24;
  EXPECT_EQ(std::stol(text.substr(8, 2)), hour) << text;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%c%03d", offset < 0 ? '-' : '+', std::abs(offset));
  EXPECT_EQ(text.substr(21), suffix) << text;
}

// The offset, the local time and the boot time's local time all in the zone.
void expectZone(const Reading& reading, const Zone& zone) {
  EXPECT_EQ(reading.currentTimeZone, zone.offset) << zone.name;
  expectWallClockAt(reading.local, zone.offset);
  expectWallClockAt(reading.boot, zone.offset);
}

// Moves the link in one step, as a careful tool does, so that there is always a zone.
void linkLocaltime(const char* zone) {
  const char next[] = "/etc/localtime.next";
  unlink(next);
  ASSERT_EQ(symlink((std::string("/usr/share/zoneinfo/") + zone).c_str(), next), 0);
  ASSERT_EQ(std::rename(next, "/etc/localtime"), 0);
}

// The sample appliance installed, TZ unset and /etc/localtime a link to Tokyo's zone.
class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Zone& zone : {kTokyo, kKolkata, kBogota}) {
      if (access((std::string("/usr/share/zoneinfo/") + zone.name).c_str(), R_OK) != 0)
        GTEST_SKIP() << "the zone database lacks " << zone.name;
    }
    zyph_testing::installSampleAppliance();
    unsetenv("TZ");
    linkLocaltime(kTokyo.name);
    // Loaded once the appliance is there, for the life of the process.
    static Module loaded;
    m_module = &loaded;
  }
  void TearDown() override { unsetenv("TZ"); }

  const cimple::Registration* registration() const {
    return m_module->registration("ZYPH_OperatingSystem_Provider");
  }

  Module* m_module = nullptr;
};

TEST_F(Clock, FollowsEveryZoneChangeWithoutARestart) {
  Provider os(registration());
  Reading first = enumerate(os);
  EXPECT_EQ(first.local.offset(), kTokyo.offset);
  expectZone(first, kTokyo);

  // Through the module's own method.
  cimple::Instance* record = os.newRecord("SetTimeZone");
  auto* set = static_cast<cimple::ZYPH_OperatingSystem_SetTimeZone_method*>(record);
  set->TimeZone.set(kKolkata.name);
  ASSERT_EQ(os.invoke(record, "SetTimeZone"), 0);
  EXPECT_EQ(set->return_value.value, 0);
  cimple::destroy(record);
  Reading second = enumerate(os);
  expectZone(second, kKolkata);

  // Behind its back.
  linkLocaltime(kBogota.name);
  Reading third = enumerate(os);
  expectZone(third, kBogota);

  // TZ names the zone while it is set, each new value at once, a value seen before included;
  // once it is gone the unchanged /etc/localtime counts again.
  setenv("TZ", kTokyo.name, 1);
  expectZone(enumerate(os), kTokyo);
  setenv("TZ", kKolkata.name, 1);
  expectZone(enumerate(os), kKolkata);
  setenv("TZ", kTokyo.name, 1);
  expectZone(enumerate(os), kTokyo);
  // A value too long to be recorded is read anew on every call.
  const std::string longPath =
      ":/usr/share/zoneinfo/" + std::string(60, '/') + "./" + kKolkata.name;
  setenv("TZ", longPath.c_str(), 1);
  expectZone(enumerate(os), kKolkata);
  expectZone(enumerate(os), kKolkata);
  unsetenv("TZ");
  Reading fourth = enumerate(os);
  expectZone(fourth, kBogota);

  // One boot, one boot time: whole seconds, the same instant on every enumeration.
  for (const Reading* r : {&first, &second, &third, &fourth}) {
    EXPECT_EQ(r->boot.usec() % 1000000, 0u);
    EXPECT_EQ(r->boot.usec(), first.boot.usec());
    EXPECT_LT(r->boot.usec(), r->local.usec());
  }
}

// The kernel's boot second, btime in /proc/stat; -1 when it cannot be read.
long long kernelBootSecond() {
  std::istringstream stat(zyph_testing::readFile("/proc/stat"));
  std::string line;
  while (std::getline(stat, line)) {
    if (line.compare(0, 6, "btime ") == 0) return std::stoll(line.substr(6));
  }
  return -1;
}

// The boot time is the whole second in which the kernel says the machine booted (its floor, not
// the nearest second), on every enumeration.
TEST_F(Clock, BootTimeIsTheKernelsBootSecond) {
  const long long btime = kernelBootSecond();
  ASSERT_GT(btime, 0);
  Provider os(registration());
  for (int i = 0; i < 200; ++i) {
    const Reading reading = enumerate(os);
    ASSERT_EQ(reading.boot.usec(), static_cast<std::uint64_t>(btime) * 1000000u)
        << "enumeration " << i << ": " << reading.boot.ascii();
  }
}

// The C library holds one zone for the process: a provider object that saw a zone before must
// not take the zone's return for "nothing changed" when another object had the library read
// a different zone in between.
TEST_F(Clock, ProviderObjectsAgreeWhenAZoneComesBack) {
  Provider one(registration());
  Provider other(registration());
  expectZone(enumerate(one), kTokyo);
  linkLocaltime(kKolkata.name);
  expectZone(enumerate(other), kKolkata);
  linkLocaltime(kTokyo.name);
  expectZone(enumerate(one), kTokyo);
  expectZone(enumerate(other), kTokyo);
}

// The link moved round three zones while another thread enumerates without pause: each move is
// seen by the next enumeration of either thread.
TEST_F(Clock, SeesEachRelinkAtOnceWhileAnotherThreadEnumerates) {
  const Zone zones[] = {kTokyo, kKolkata, kBogota};
  const int kRounds = 300;
  std::atomic<int> round{0};  // the zone is zones[round % 3], or the next one when just moved
  std::atomic<long> finished{0};
  std::atomic<bool> stop{false};
  std::thread background([&] {
    Provider os(registration());
    while (!stop.load()) {
      const int at = round.load();
      const int offset = enumerate(os).currentTimeZone;
      if (offset != zones[at % 3].offset && offset != zones[(at + 1) % 3].offset)
        ADD_FAILURE() << "round " << at << ": offset " << offset;
      ++finished;
    }
  });

  Provider os(registration());
  for (int r = 0; r < kRounds && !HasFailure(); ++r) {
    const Zone& zone = zones[r % 3];
    linkLocaltime(zone.name);
    round.store(r);
    expectZone(enumerate(os), zone);
    // The other thread finishes one whole enumeration in this zone before it moves on.
    const long seen = finished.load();
    while (finished.load() < seen + 2) std::this_thread::yield();
  }
  stop.store(true);
  background.join();
}

}  // namespace
