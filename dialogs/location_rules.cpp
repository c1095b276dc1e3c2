// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/location_rules.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace orbelin::dialogs {
namespace {

constexpr int kMaxMinutes = 59;
constexpr int kMonths = 12;
constexpr float kDefaultOffsetHours = 2;

// Round to the nearest integer, halves to even, within lo..hi.
int RoundWithin(double v, int lo, int hi) {
  return static_cast<int>(
      std::clamp(std::nearbyint(v), static_cast<double>(lo), static_cast<double>(hi)));
}

bool StoredNegativeZero(const app::SettingsStore& settings, const QString& key) {
  const QString text = settings.GetSetting(key, QString()).trimmed();
  return text.startsWith(QLatin1Char('-')) && core::LeadingNumber(text.toStdString()) == 0;
}

void SaveDegrees(app::SettingsStore& settings, const QString& key, int degrees, bool negativeZero) {
  if (degrees == 0 && negativeZero)
    settings.SaveSetting(key, QStringLiteral("-0"));
  else
    settings.WriteInt(key, degrees);
}

}  // namespace

std::string TimeZoneItemText(int item) {
  // Quarters of an hour from -12:00; the minus of "-0:30" has no hour to lean on.
  const int quarters = item - kTimeZoneItemOfZero;
  const int hours = std::abs(quarters) / kTimeZoneItemsPerHour;
  const int minutes = std::abs(quarters) % kTimeZoneItemsPerHour * 15;
  return std::string(quarters < 0 ? "-" : "+") + std::to_string(hours) + ":" +
         (minutes < 10 ? "0" : "") + std::to_string(minutes);
}

float OffsetOfTimeZoneItem(int item) {
  return static_cast<float>(item - kTimeZoneItemOfZero) / kTimeZoneItemsPerHour;
}

int TimeZoneItemOfOffset(float hours) {
  if (std::isnan(hours)) hours = kDefaultOffsetHours;
  const double h = std::clamp(double{hours}, -100.0, 100.0);
  return RoundWithin(h * kTimeZoneItemsPerHour + kTimeZoneItemOfZero, 0, kTimeZoneItems - 1);
}

DegreesChoice ChooseDegrees(std::string_view text, int limit) {
  double v = core::LeadingNumber(text);
  if (std::fabs(v) >= limit) v = v < 0 ? -limit : limit;
  DegreesChoice choice;
  choice.item = RoundWithin(v + limit, 0, 2 * limit);
  choice.negativeZero = choice.item == limit && std::signbit(v);
  return choice;
}

int ChooseMinutes(std::string_view text) {
  double v = std::fabs(core::LeadingNumber(text));
  if (v >= kMaxMinutes) v = kMaxMinutes;
  return RoundWithin(v, 0, kMaxMinutes);
}

int StartMonthApart(int startItem, int endItem) {
  return startItem == endItem ? (endItem + kMonths - 1) % kMonths : startItem;
}

int EndMonthApart(int startItem, int endItem) {
  return startItem == endItem ? (startItem + 1) % kMonths : endItem;
}

void SaveLocationChoice(app::SettingsStore& s, const LocationChoice& c) {
  const core::Location& l = c.location;
  const core::SummerTimeRule& r = c.summer;
  const app::SettingsStore::Batch batch(s);  // one write for the whole place
  SaveDegrees(s, QStringLiteral("Dol_Gr"), l.longitudeDegrees, c.longitudeNegativeZero);
  s.WriteInt(QStringLiteral("Dol_Min"), l.longitudeMinutes);
  s.WriteSingle(QStringLiteral("H_Po"), l.gmtOffsetHours);
  SaveDegrees(s, QStringLiteral("Shyr_Gr"), l.latitudeDegrees, c.latitudeNegativeZero);
  s.WriteInt(QStringLiteral("Shyr_Min"), l.latitudeMinutes);
  s.WriteBool(QStringLiteral("summertime"), r.observed);
  s.WriteInt(QStringLiteral("STMon_start"), r.startMonth);
  s.WriteInt(QStringLiteral("STMon_fin"), r.endMonth);
  s.WriteInt(QStringLiteral("STWeek_start"), r.startWeek);
  s.WriteInt(QStringLiteral("STWeek_fin"), r.endWeek);
  s.WriteInt(QStringLiteral("STDay_start"), r.startWeekday);
  s.WriteInt(QStringLiteral("STDay_fin"), r.endWeekday);
  // Written only when it changes, so that settings from before zones keep
  // reading as they did.
  const QString zone = QString::fromStdString(l.zoneId);
  if (s.GetSetting(QStringLiteral("Zone"), QString()) != zone) s.SaveSetting(QStringLiteral("Zone"), zone);
}

void RestoreZeroSigns(const app::SettingsStore& s, LocationChoice& c) {
  const core::Location& l = c.location;
  c.latitudeNegativeZero = l.latitudeDegrees == 0 &&
                           StoredNegativeZero(s, QStringLiteral("Shyr_Gr")) &&
                           s.ReadByte(QStringLiteral("Shyr_Min"), 0) == l.latitudeMinutes;
  c.longitudeNegativeZero = l.longitudeDegrees == 0 &&
                            StoredNegativeZero(s, QStringLiteral("Dol_Gr")) &&
                            s.ReadByte(QStringLiteral("Dol_Min"), 0) == l.longitudeMinutes;
}

bool DegreesTextAllowed(std::string_view text, int limit) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return true;
  if (text[i] == '-' || text[i] == '+') ++i;
  bool point = false;
  double value = 0;
  double scale = 1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (point) {
        scale /= 10;
        value += (c - '0') * scale;
      } else {
        value = value * 10 + (c - '0');
      }
      if (value > limit) return false;
    } else {
      return false;
    }
  }
  return true;
}

int TimeZoneItemOfCity(double hours) {
  if (!std::isfinite(hours)) return kTimeZoneItemOfZero;
  const double item =
      std::trunc(std::clamp(hours, -100.0, 100.0) * kTimeZoneItemsPerHour) + kTimeZoneItemOfZero;
  return static_cast<int>(std::clamp(item, 0.0, double{kTimeZoneItems - 1}));
}


}  // namespace orbelin::dialogs
