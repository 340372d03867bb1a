// The bar follows the system's time zone while it runs.
#include "tests/e2e/zone_chime.h"

namespace kronvel::e2e {
namespace {

using Zone = ZoneChimeTest<BarTest>;

TEST_F(Zone, HourlyChimeComesAtTheNewZonesFullHour) {
    ExpectTheChimeAtTheNewZonesFullHour([&] { return ReadBytes(Bar->AudioFile()); });
}

} // namespace
} // namespace kronvel::e2e
