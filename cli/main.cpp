// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <memory>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "view/wall_calendar.h"
#include "settings/settings_records.h"
#include "settings/settings_store.h"
#include "view/reminder_settings.h"
#include "cli/cli.h"
#include "cli/dates.h"
#include "cli/options.h"
#include "cli/output.h"
#include "view/city_zones.h"
#include "folk/folk_calendar.h"
#include "holidays/messages.h"
#include "settings/whole_file.h"

namespace {

// The errno of the first write to standard output that failed, 0 while
// none has.
int outputError = 0;

void Emit(std::string_view text) {
  if (text.empty() || outputError != 0) return;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) outputError = errno != 0 ? errno : EIO;
}

// Qt's own notes (a missing runtime folder and the like) are not the tool's
// output; real failures still reach standard error.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (type == QtWarningMsg && text.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// One line, whatever the argument quoted in it holds.
std::string OneLine(const std::string& text) {
  std::string out;
  for (const char c : orbelin::cli::Printable(text)) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

}  // namespace

#ifdef ORBELIN_CLI_EXPORT
#include <QGuiApplication>

#include "cli/export_commands.h"
#else
#include <climits>
#include <string>
#endif

namespace {

// A day's answer starts with Qt's core and the calendar alone: the printed
// month and iCalendar, with Qt's painting and libical, are a helper program
// beside the tool (in libexec/orbelin once installed, next to it in the
// build), started in its place only for them.
#ifndef ORBELIN_CLI_EXPORT
[[noreturn]] void RunExportHelper(char** argv) {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string(argv[0]);
  dir = dir.substr(0, dir.rfind('/') + 1);
  const std::string installed = dir + ORBELIN_LIBEXEC_FROM_BIN "/orbelin-cli-export";
  const std::string built = dir + "orbelin-cli-export";
  const std::string& helper = access(installed.c_str(), X_OK) == 0 ? installed : built;
  execv(helper.c_str(), argv);
  const int error = errno;
  const std::string reason = error == ENOENT ? "программа не установлена"
                             : error == EACCES ? "нет права на запуск"
                                               : orbelin::core::ErrorText(error);
  std::fprintf(stderr, "orbelin-cli: Не удалось запустить %s (печать месяца и выгрузка в iCalendar): %s\n",
               orbelin::cli::Printable(helper).c_str(), reason.c_str());
  std::exit(2);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietQtNotes);
  std::optional<orbelin::cli::Options> parsed;
  try {
    parsed = orbelin::cli::Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const orbelin::cli::UsageError&) {
    // Run says what is wrong.
  }
#ifdef ORBELIN_CLI_EXPORT
  // Painting a page needs fonts, and so a GUI application; it never opens a
  // window, so it runs without a display.
  const bool paints = parsed && parsed->pdf;
  if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QCoreApplication> app =
      paints ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
#else
  if (parsed && orbelin::cli::NeedsExport(*parsed)) RunExportHelper(argv);
  // No application object: the settings, paths, locale and zones the tool
  // reads need none, and making one costs more than a day's answer.
#endif
  QCoreApplication::setApplicationName(QStringLiteral("Orbelin"));
  const orbelin::app::SettingsStore settings;
  // Damaged records are left out and the rest shown; said once a run by the
  // commands that read holidays, since the tool never repairs them, and the
  // status stays that of the command.
  const bool readsHolidays = std::none_of(argv + 1, argv + argc, [](const char* a) {
    return std::strcmp(a, "help") == 0 || std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 ||
           std::strcmp(a, "--version") == 0 || std::strcmp(a, "easter") == 0;
  });
  // Only looks: nothing is created or written; not even opened by the
  // commands that never show a holiday.
  const orbelin::holidays::HolidayFiles files =
      readsHolidays ? orbelin::holidays::OpenHolidayFilesForReading(
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString())
                    : orbelin::holidays::HolidayFiles();
  if (readsHolidays) {
    for (const std::string& line : orbelin::cli::TextLines(orbelin::holidays::DamageMessage(files))) {
      std::fprintf(stderr, "orbelin-cli: %s\n", line.c_str());
    }
  }

  orbelin::cli::Environment env;
  // The window's rule, so that a fresh account sees one place in both; a
  // fresh account's costs a look at the city list and the zone tables.
  if (parsed && orbelin::cli::NeedsStoredPlace(*parsed)) env.location = orbelin::view::PlaceToShow(settings);
  env.summer = orbelin::app::ReadSummerTimeRule(settings);
  env.files = &files;
  const QDate today = QDate::currentDate();
  env.today = orbelin::core::MakeDate(today.year(), today.month(), today.day());
  // A fixed today, for scripts and tests that must not depend on the clock.
  if (const char* fixed = std::getenv("ORBELIN_TODAY"); fixed != nullptr && *fixed != '\0') {
    try {
      env.today = orbelin::cli::ReadDay(fixed, orbelin::core::CalendarStyle::Gregorian, env.today);
    } catch (const orbelin::cli::UsageError& e) {
      std::fprintf(stderr, "orbelin-cli: ORBELIN_TODAY: %s\n", orbelin::cli::Printable(e.what()).c_str());
      return 2;
    }
  }
  const QDateTime utc = QDateTime::currentDateTimeUtc();
  env.now = orbelin::core::MakeDate(utc.date().year(), utc.date().month(), utc.date().day()) +
            utc.time().msecsSinceStartOfDay() / 86400000.0;
  // As no-color.org asks: an empty NO_COLOR is as good as none.
  const char* noColor = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  env.color = isatty(STDOUT_FILENO) && (noColor == nullptr || *noColor == '\0') &&
              (term == nullptr || std::strcmp(term, "dumb") != 0);
  env.decimalPoint = QLocale().decimalPoint().toStdString();
  env.showDays = settings.ReadInt(QStringLiteral("Show days"), 7);
  env.reminders = orbelin::view::ReadReminderSettings(settings);
  // The window's choice; when none is stored, the country of the place's zone.
  env.country = orbelin::view::CountryOfKey(
      settings.GetSetting(QStringLiteral("OfficialHolidays"), QString()).trimmed().toStdString());
  env.folk = [](const orbelin::core::OldStyleDate& oldStyle, int paschaYear) {
    return orbelin::folk::FolkDayText(oldStyle, paschaYear);
  };

  env.write = Emit;
#ifdef ORBELIN_CLI_EXPORT
  env.monthPdf = orbelin::cli::RunMonthPdf;
  env.ics = orbelin::cli::RunIcs;
#endif

  std::vector<std::string> args(argv + 1, argv + argc);
  const orbelin::cli::Result r = orbelin::cli::Run(args, env);
  // An error quotes the argument, which may hold anything.
  if (!r.err.empty()) std::fprintf(stderr, "orbelin-cli: %s\n", OneLine(r.err).c_str());
  Emit(r.out);
  if (std::fflush(stdout) != 0 && outputError == 0) outputError = errno != 0 ? errno : EIO;
  // A reader that left early (| head) has all it wanted: no complaint.
  if (outputError != 0 && outputError != EPIPE) {
    std::fprintf(stderr, "orbelin-cli: не удалось записать вывод: %s\n",
                 orbelin::files::ErrorText(outputError).toStdString().c_str());
    return 2;
  }
  return r.status;
}
