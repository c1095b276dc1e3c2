// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/zone_offsets.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "astro/moon.h"

namespace orbelin::view {
namespace {

constexpr double kSecondsPerHour = 3600;

// One zone and the offsets of the days already asked for: the phase search
// asks for the same days again and again.
struct ZoneClock {
  QTimeZone zone;
  bool hasFirst = false;
  qint64 firstTransitionMs = 0;
  int earliestStandardSeconds = 0;
  std::unordered_map<long long, double> days;

  explicit ZoneClock(const QTimeZone& z) : zone(z) {
    const QDateTime start(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    const QTimeZone::OffsetData first = zone.nextTransition(start);
    if (first.atUtc.isValid()) {
      hasFirst = true;
      firstTransitionMs = first.atUtc.toMSecsSinceEpoch();
      earliestStandardSeconds = first.standardTimeOffset;
    }
  }

  double Hours(core::Date day) {
    const long long key = static_cast<long long>(std::floor(day));
    const auto found = days.find(key);
    if (found != days.end()) return found->second;
    const core::Ymd d = core::ToYmd(static_cast<core::Date>(key));
    const QDateTime noon(QDate(d.year, d.month, d.day), QTime(12, 0), zone);
    int seconds = noon.offsetFromUtc();
    if (hasFirst && noon.toMSecsSinceEpoch() < firstTransitionMs) seconds = earliestStandardSeconds;
    const double hours = seconds / kSecondsPerHour;
    days.emplace(key, hours);
    return hours;
  }
};

}  // namespace

bool IsKnownZone(const std::string& zoneId) {
  return !zoneId.empty() && QTimeZone::isTimeZoneIdAvailable(QByteArray::fromStdString(zoneId));
}

astro::DayOffset ZoneOffsets(const std::string& zoneId) {
  if (!IsKnownZone(zoneId)) return {};
  const QTimeZone zone(QByteArray::fromStdString(zoneId));
  if (!zone.isValid()) return {};
  auto clock = std::make_shared<ZoneClock>(zone);
  return [clock](core::Date day) { return clock->Hours(day); };
}

astro::DayOffset LocalClock(const core::Location& location, const core::SummerTimeRule& summer) {
  astro::DayOffset zone = ZoneOffsets(location.zoneId);
  return zone ? zone : astro::ClockOffsets(location, summer);
}

std::string UtcOffsetText(double hours) {
  const long minutes = std::lround(hours * 60);
  const long a = std::labs(minutes);
  if (a < 100 * 60) {
    const char text[6] = {minutes < 0 ? '-' : '+',
                          static_cast<char>('0' + a / 600),
                          static_cast<char>('0' + a / 60 % 10),
                          ':',
                          static_cast<char>('0' + a % 60 / 10),
                          static_cast<char>('0' + a % 10)};
    return std::string(text, sizeof text);
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", minutes < 0 ? '-' : '+', a / 60, a % 60);
  return buf;
}

std::vector<std::string> KnownZones() {
  const std::string system = SystemZone();
  std::vector<std::string> out;
  if (!system.empty()) out.push_back(system);
  for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
    std::string s = id.toStdString();
    if (s != system) out.push_back(std::move(s));
  }
  return out;
}

std::string SystemZone() {
  const std::string id = QTimeZone::systemTimeZoneId().toStdString();
  return IsKnownZone(id) ? id : std::string();
}

}  // namespace orbelin::view
