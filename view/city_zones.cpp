// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/city_zones.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>

#include "settings/settings_records.h"

namespace orbelin::view {

std::string_view CityZonesBytes();  // generated from data/CityZones.txt

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// Degrees and minutes as the city list's OK gives them; a place less than a
// degree south or west keeps its sign in the exact degrees.
void SetAngle(double x, std::int16_t& degrees, std::uint8_t& minutes, double& exact) {
  const DegreesMinutes dm = SplitDegrees(x);
  degrees = static_cast<std::int16_t>(dm.degrees);
  minutes = static_cast<std::uint8_t>(dm.minutes);
  if (dm.degrees == 0 && dm.negative) exact = -(dm.minutes / 60.0);
}

}  // namespace

std::vector<CityZone> ParseCityZones(std::string_view text) {
  std::vector<CityZone> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    std::string_view rest = line.substr(tab + 1);
    const std::size_t mark = rest.find('\t');
    CityZone zone;
    zone.name = std::string(Trimmed(line.substr(0, tab)));
    zone.zoneId = std::string(Trimmed(rest.substr(0, mark)));
    zone.standsForZone = mark != std::string_view::npos && Trimmed(rest.substr(mark + 1)) == "*";
    if (zone.name.empty() || zone.zoneId.empty()) continue;
    out.push_back(std::move(zone));
  }
  return out;
}

const std::vector<CityZone>& CityZones() {
  static const std::vector<CityZone> table = ParseCityZones(CityZonesBytes());
  return table;
}

std::string ZoneOfCity(std::string_view name) {
  const std::string_view key = Trimmed(name);
  for (const CityZone& z : CityZones()) {
    if (z.name == key) return z.zoneId;
  }
  return {};
}

namespace {

// ISO 6709 degrees of "+DDMM", "+DDDMM", "+DDMMSS" or "+DDDMMSS".
bool Iso6709(std::string_view s, int degreeDigits, double& value) {
  if (s.size() != static_cast<std::size_t>(1 + degreeDigits + 2) &&
      s.size() != static_cast<std::size_t>(1 + degreeDigits + 4)) {
    return false;
  }
  if (s[0] != '+' && s[0] != '-') return false;
  double parts[3] = {0, 0, 0};
  std::size_t at = 1;
  for (int i = 0; at < s.size(); ++i) {
    const std::size_t width = i == 0 ? static_cast<std::size_t>(degreeDigits) : 2;
    int v = 0;
    for (std::size_t k = 0; k < width; ++k) {
      const char c = s[at + k];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    parts[i] = v;
    at += width;
  }
  value = (parts[0] + parts[1] / 60 + parts[2] / 3600) * (s[0] == '-' ? -1 : 1);
  return true;
}

}  // namespace

bool ZoneTablePlace(std::string_view tab, const std::string& zoneId, double& latitude,
                    double& longitude) {
  std::size_t pos = 0;
  while (pos < tab.size()) {
    std::size_t end = tab.find('\n', pos);
    if (end == std::string_view::npos) end = tab.size();
    const std::string_view line = tab.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t t1 = line.find('\t');
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) continue;
    const std::size_t t3 = line.find('\t', t2 + 1);
    if (Trimmed(line.substr(t2 + 1, t3 == std::string_view::npos ? t3 : t3 - t2 - 1)) != zoneId)
      continue;
    const std::string_view coordinates = line.substr(t1 + 1, t2 - t1 - 1);
    const std::size_t split = coordinates.find_first_of("+-", 1);
    if (split == std::string_view::npos) return false;
    return Iso6709(coordinates.substr(0, split), 2, latitude) &&
           Iso6709(coordinates.substr(split), 3, longitude);
  }
  return false;
}

core::Location FirstStartLocation(const std::string& systemZone,
                                  const std::vector<CityLine>& cities, std::string_view zoneTab) {
  core::Location place;
  place.zoneId = kDefaultZone;
  if (systemZone.empty()) return place;
  const CityZone* chosen = nullptr;
  for (const CityZone& z : CityZones()) {
    if (z.zoneId != systemZone) continue;
    if (!chosen || (z.standsForZone && !chosen->standsForZone)) chosen = &z;
  }
  if (!chosen) {
    // "Etc/UTC" and the like name no place: the default place stays.
    double latitude = 0, longitude = 0;
    if (!ZoneTablePlace(zoneTab, systemZone, latitude, longitude)) return place;
    place.zoneId = systemZone;
    SetAngle(latitude, place.latitudeDegrees, place.latitudeMinutes, place.exactLatitude);
    SetAngle(longitude, place.longitudeDegrees, place.longitudeMinutes, place.exactLongitude);
    return place;
  }
  place.zoneId = systemZone;
  for (const CityLine& city : cities) {
    if (Trimmed(city.name) != chosen->name) continue;
    SetAngle(city.latitude, place.latitudeDegrees, place.latitudeMinutes, place.exactLatitude);
    SetAngle(city.longitude, place.longitudeDegrees, place.longitudeMinutes, place.exactLongitude);
    if (std::isfinite(city.gmtOffset)) place.gmtOffsetHours = static_cast<float>(city.gmtOffset);
    break;
  }
  return place;
}

std::string SystemZoneId() {
  const QByteArray id = QTimeZone::systemTimeZoneId();
  return !id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id) ? id.toStdString() : std::string();
}

std::string CanonicalZoneId(const std::string& zoneId, const std::string& zoneinfoFolder) {
  if (zoneId.empty()) return zoneId;
  const QString folder = QFileInfo(QString::fromStdString(zoneinfoFolder)).canonicalFilePath();
  const QString target =
      QFileInfo(
          QDir(QString::fromStdString(zoneinfoFolder)).filePath(QString::fromStdString(zoneId)))
          .canonicalFilePath();
  if (folder.isEmpty() || !target.startsWith(folder + QLatin1Char('/'))) return zoneId;
  const QByteArray id = target.mid(folder.size() + 1).toUtf8();
  return QTimeZone::isTimeZoneIdAvailable(id) ? id.toStdString() : zoneId;
}

std::vector<std::string> ZoneIds() {
  const std::string system = SystemZoneId();
  std::vector<std::string> out;
  if (!system.empty()) out.push_back(system);
  for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
    if (id.toStdString() != system) out.push_back(id.toStdString());
  }
  return out;
}

namespace {

QDateTime NoonOf(const QTimeZone& zone, core::Date day) {
  const core::Ymd d = core::ToYmd(std::floor(day));
  return QDateTime(QDate(d.year, d.month, d.day), QTime(12, 0), zone);
}

constexpr double kSecondsPerHour = 3600;

}  // namespace

double ZoneOffsetOn(const std::string& zoneId, core::Date day) {
  const QTimeZone zone(QByteArray::fromStdString(zoneId));
  return zone.isValid() ? NoonOf(zone, day).offsetFromUtc() / kSecondsPerHour : 0;
}

double ZoneStandardOffsetOn(const std::string& zoneId, core::Date day) {
  const QTimeZone zone(QByteArray::fromStdString(zoneId));
  return zone.isValid() ? zone.standardTimeOffset(NoonOf(zone, day)) / kSecondsPerHour : 0;
}

std::string ZoneOffsetText(double hours) {
  const long minutes = std::lround(hours * 60);
  const long a = std::labs(minutes);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", minutes < 0 ? '-' : '+', a / 60, a % 60);
  return buf;
}

core::Location FirstStartPlace(const std::vector<std::string>& cityFiles) {
  const std::string systemZone = SystemZoneId();
  // Only what the zone asks for is read: the city list for a zone one of
  // its cities stands for, the zone table for any other.
  const std::vector<CityZone>& zones = CityZones();
  const bool byCity = std::any_of(zones.begin(), zones.end(),
                                  [&](const CityZone& z) { return z.zoneId == systemZone; });
  std::vector<CityLine> cities;
  if (byCity) {
    for (const std::string& path : cityFiles) {
      QFile file(QString::fromStdString(path));
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QByteArray bytes = file.readAll();
      cities =
          ParseCities(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      break;
    }
  }
  QByteArray tab;
  for (const char* path : {"/usr/share/zoneinfo/zone1970.tab", "/usr/share/zoneinfo/zone.tab"}) {
    if (byCity || systemZone.empty()) break;
    QFile file(QString::fromLatin1(path));
    if (file.open(QIODevice::ReadOnly)) {
      tab = file.readAll();
      break;
    }
  }
  return FirstStartLocation(
      systemZone, cities,
      std::string_view(tab.constData(), static_cast<std::size_t>(tab.size())));
}

QStringList DefaultCityFolders() {
  // orbelin-cli answers without an application object: its own file then.
  const QString dir = QCoreApplication::instance()
                          ? QCoreApplication::applicationDirPath()
                          : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
  return {dir, QDir::cleanPath(dir + QStringLiteral("/../share/orbelin"))};
}

QString FindCitiesFile(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo info(QDir(folder).filePath(QStringLiteral("Cities.dat")));
    if (info.isFile() && info.isReadable()) return info.filePath();
  }
  return {};
}

core::Location PlaceToShow(const app::SettingsStore& settings) {
  if (app::HasStoredLocation(settings)) return app::ReadLocation(settings);
  const QString path = FindCitiesFile(DefaultCityFolders());
  std::vector<std::string> files;
  if (!path.isEmpty()) files.push_back(path.toStdString());
  return FirstStartPlace(files);
}

std::vector<CityLine> ReadCitiesFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return ParseCities(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

namespace {

bool SameAngle(double x, int degrees, int minutes) {
  const DegreesMinutes dm = SplitDegrees(x);
  return dm.degrees == degrees && dm.minutes == minutes;
}

}  // namespace

std::string CityAtPlace(const std::vector<CityLine>& cities, const core::Location& place) {
  std::string found;
  for (const CityLine& city : cities) {
    if (!SameAngle(city.latitude, place.latitudeDegrees, place.latitudeMinutes) ||
        !SameAngle(city.longitude, place.longitudeDegrees, place.longitudeMinutes)) {
      continue;
    }
    const std::string name(Trimmed(city.name));
    if (ZoneOfCity(name) == place.zoneId) return name;
    if (found.empty()) found = name;
  }
  return found;
}

std::string PlaceSummary(const std::string& city, const std::string& zoneId, double offsetHours,
                         core::Date day) {
  const core::Ymd d = core::ToYmd(std::floor(day));
  char date[32];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", d.day, d.month, d.year);
  return (city.empty() ? std::string("своё место") : city) + "; " +
         (zoneId.empty() ? std::string("по правилу") : "пояс " + zoneId) + ", " +
         ZoneOffsetText(offsetHours) + " на " + date;
}

std::string NoZoneMessage(const std::string& typed, const std::string& keptZoneId) {
  return "Пояс «" + typed + "» не найден; остаётся " +
         (keptZoneId.empty() ? std::string("«по правилу»") : keptZoneId) +
         ". Выберите пояс из списка: он ищется по части имени пояса или города.";
}

}  // namespace orbelin::view
