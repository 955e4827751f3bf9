// The operating-system instance's clock in a long-lived process: the offset and the local time
// follow a zone change made through SetTimeZone, behind the module's back or through TZ, and the
// boot time stays the same on every enumeration of one boot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ZYPH_OperatingSystem.h"
#include "module_harness.h"
#include "testing.h"

using module_testing::Module;
using module_testing::Provider;

namespace {

// Zones without daylight saving time, so that their offsets hold on any date.
const struct {
  const char* name;
  int offset;
} kTokyo = {"Asia/Tokyo", 540}, kKolkata = {"Asia/Kolkata", 330}, kBogota = {"America/Bogota", -300};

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
  char suffix[8];
  std::snprintf(suffix, sizeof suffix, "%c%03d", offset < 0 ? '-' : '+', std::abs(offset));
  EXPECT_EQ(text.substr(21), suffix) << text;
}

void linkLocaltime(const char* zone) {
  unlink("/etc/localtime");
  ASSERT_EQ(symlink((std::string("/usr/share/zoneinfo/") + zone).c_str(), "/etc/localtime"), 0);
}

TEST(Clock, FollowsEveryZoneChangeWithoutARestart) {
  for (const char* zone : {kTokyo.name, kKolkata.name, kBogota.name}) {
    if (access((std::string("/usr/share/zoneinfo/") + zone).c_str(), R_OK) != 0)
      GTEST_SKIP() << "the zone database lacks " << zone;
  }
  std::string install = std::string("rm -rf /opt/korvat && '") + ZYPH_SOURCE_DIR +
                        "/examples/appliance/install.sh' / >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  unsetenv("TZ");
  linkLocaltime(kTokyo.name);

  Module module;
  Provider os(module.registration("ZYPH_OperatingSystem_Provider"));
  Reading first = enumerate(os);
  EXPECT_EQ(first.currentTimeZone, kTokyo.offset);
  EXPECT_EQ(first.local.offset(), kTokyo.offset);
  expectWallClockAt(first.local, kTokyo.offset);

  // Through the module's own method.
  cimple::Instance* record = os.newRecord("SetTimeZone");
  auto* set = static_cast<cimple::ZYPH_OperatingSystem_SetTimeZone_method*>(record);
  set->TimeZone.set(kKolkata.name);
  ASSERT_EQ(os.invoke(record, "SetTimeZone"), 0);
  EXPECT_EQ(set->return_value.value, 0);
  cimple::destroy(record);
  Reading second = enumerate(os);
  EXPECT_EQ(second.currentTimeZone, kKolkata.offset);
  expectWallClockAt(second.local, kKolkata.offset);
  expectWallClockAt(second.boot, kKolkata.offset);

  // Behind its back.
  linkLocaltime(kBogota.name);
  Reading third = enumerate(os);
  EXPECT_EQ(third.currentTimeZone, kBogota.offset);
  expectWallClockAt(third.local, kBogota.offset);

  // TZ names the zone while it is set; once it is gone the unchanged /etc/localtime counts again.
  setenv("TZ", kTokyo.name, 1);
  EXPECT_EQ(enumerate(os).currentTimeZone, kTokyo.offset);
  unsetenv("TZ");
  Reading fourth = enumerate(os);
  EXPECT_EQ(fourth.currentTimeZone, kBogota.offset);
  expectWallClockAt(fourth.local, kBogota.offset);

  // One boot, one boot time: whole seconds, the same instant on every enumeration.
  for (const Reading* r : {&first, &second, &third}) {
    EXPECT_EQ(r->boot.usec() % 1000000, 0u);
    EXPECT_EQ(r->boot.usec(), first.boot.usec());
    EXPECT_LT(r->boot.usec(), r->local.usec());
  }
}

}  // namespace
