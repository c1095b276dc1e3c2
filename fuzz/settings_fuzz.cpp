// SPDX-License-Identifier: GPL-3.0-or-later
// The input as Orbelin.ini: every typed reader of every key, the location
// and summer-time records, and one write. Checks that every number read is
// within its key's range, that a written value reads back exactly, that the
// write leaves the other keys as they were, and that an INI value quotes
// and unquotes to itself.
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/settings_records.h"
#include "settings/settings_store.h"

using orbelin::app::SettingsStore;

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

const QString& IniPath() {
  static const QString path = [] {
    namespace fs = std::filesystem;
    // TMPDIR when the caller gives one, else memory, where flushes cost nothing.
    const char* tmp = std::getenv("TMPDIR");
    const fs::path base = tmp != nullptr && *tmp != '\0' ? fs::path(tmp)
                          : fs::exists("/dev/shm")       ? fs::path("/dev/shm")
                                                         : fs::temp_directory_path();
    std::string pattern = (base / "orbelin-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    static const std::string folder = pattern;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folder, ec);
    });
    return QString::fromStdString(pattern) + QStringLiteral("/Orbelin.ini");
  }();
  return path;
}

const char* const kKeys[] = {"FirstWeekday",
                             "YearStyle",
                             "Prav",
                             "Cath",
                             "Praz",
                             "Tray",
                             "Show dates of events",
                             "Dol_Gr",
                             "Dol_Min",
                             "Shyr_Gr",
                             "Shyr_Min",
                             "H_Po",
                             "Summertime",
                             "STMon_start",
                             "STMon_fin",
                             "STWeek_start",
                             "STWeek_fin",
                             "STDay_start",
                             "STDay_fin",
                             "Show ComingUp at Startup",
                             "Show days",
                             "CUwidth",
                             "ShowPrav",
                             "ShowCath",
                             "ShowPraz",
                             "ControlDay",
                             "ControlMonth"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile f(IniPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(bytes);
  }
  SettingsStore s(IniPath());
  constexpr int kSentinel = -999999;
  for (const char* k : kKeys) {
    const QString key = QString::fromLatin1(k);
    const auto range = orbelin::app::RangeOfSetting(key);
    const int i = s.ReadInt(key, kSentinel);
    const float f = s.ReadSingle(key, kSentinel);
    s.ReadByte(key, 7);
    s.ReadBool(key, true);
    if (range) {
      Check(i == kSentinel || (i >= range->min && i <= range->max));
      Check(f == kSentinel || (f >= range->min && f <= range->max));
    }
  }
  const orbelin::core::SummerTimeRule r = orbelin::app::ReadSummerTimeRule(s);
  Check(r.startMonth >= 1 && r.startMonth <= 12 && r.endMonth >= 1 && r.endMonth <= 12);
  Check(r.startWeek >= 1 && r.startWeek <= 5 && r.endWeek >= 1 && r.endWeek <= 5);
  Check(r.startWeekday <= 6 && r.endWeekday <= 6);
  const orbelin::core::Location l = orbelin::app::ReadLocation(s);
  Check(l.latitudeMinutes <= 59 && l.longitudeMinutes <= 59);
  Check(l.latitudeDegrees >= -90 && l.latitudeDegrees <= 90);

  // The input as a value: stored and read back as it was, the rest kept.
  const QString text = QString::fromUtf8(bytes.left(64));
  Check(orbelin::app::UnquoteIniValue(orbelin::app::QuoteIniValue(text)) == text);
  const QString before = s.GetSetting(QStringLiteral("Dol_Gr"), QStringLiteral("none"));
  s.SaveSetting(QStringLiteral("Fuzz value"), text);
  if (s.WriteOk()) {
    SettingsStore again(IniPath());
    Check(again.GetSetting(QStringLiteral("fuzz value"), QStringLiteral("?")) == text);
    Check(again.GetSetting(QStringLiteral("Dol_Gr"), QStringLiteral("none")) == before);
  }

  // Two values of a batch, one a key the file may hold already: both read
  // back after its one write, the rest kept.
  const QString tail = QString::fromUtf8(bytes.mid(64, 64));
  {
    const SettingsStore::Batch batch(s);
    s.SaveSetting(QStringLiteral("Fuzz value"), tail);
    s.SaveSetting(QStringLiteral("Fuzz second"), text);
    Check(s.GetSetting(QStringLiteral("fuzz value"), QStringLiteral("?")) == tail);
  }
  if (s.WriteOk()) {
    SettingsStore again(IniPath());
    Check(again.GetSetting(QStringLiteral("fuzz value"), QStringLiteral("?")) == tail);
    Check(again.GetSetting(QStringLiteral("fuzz second"), QStringLiteral("?")) == text);
    Check(again.GetSetting(QStringLiteral("Dol_Gr"), QStringLiteral("none")) == before);
  }
  return 0;
}
