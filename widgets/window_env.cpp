// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_env.h"

#include "core/error_text.h"
#include "holidays/messages.h"

#include <QDateTime>

#include <QDate>
#include <QMessageBox>
#include <QStringList>

namespace orbelin::app {

TodayFn SystemToday() {
  return [] {
    const QDate d = QDate::currentDate();
    return core::MakeDate(d.year(), d.month(), d.day());
  };
}

core::Date SystemNow() {
  const QDateTime utc = QDateTime::currentDateTimeUtc();
  return core::MakeDate(utc.date().year(), utc.date().month(), utc.date().day()) +
         utc.time().msecsSinceStartOfDay() / 86400000.0;
}

WarnFn WarningBox() {
  return [](QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QStringLiteral("Orbelin"), text);
  };
}

InformFn InformationBox() {
  return [](QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
  };
}

AskFn QuestionBox() {
  return [](QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, QStringLiteral("Orbelin"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  };
}

namespace {

// In Russian whatever the locale, as every message of the program is.
QString Reason(int error) {
  if (error == 0) return QString();
  QString reason = QString::fromStdString(core::ErrorText(error));
  if (!reason.isEmpty()) reason[0] = reason[0].toLower();
  return QStringLiteral(" (%1)").arg(reason);
}

QString FileProblem(const holidays::FileStatus& status) {
  const QString name = QString::fromStdString(status.fileName);
  const QString folder = QString::fromStdString(status.directory.string());
  switch (status.failedStep) {
    case holidays::OpenStep::None:
      return QString();
    case holidays::OpenStep::CreateFolder:
      return QStringLiteral("Не удалось создать папку «%1» для файла праздников «%2»%3.")
          .arg(folder, name, Reason(status.error));
    case holidays::OpenStep::WriteInitialRecords:
      return QStringLiteral("Не удалось заполнить новый файл праздников «%1» в папке «%2»%3.")
          .arg(name, folder, Reason(status.error));
    case holidays::OpenStep::OpenForWriting:
      break;
  }
  if (status.access == holidays::FileAccess::ReadOnly) {
    return QStringLiteral("Файл праздников «%1» в папке «%2» открыт только для чтения%3: "
                          "праздники видны, но изменения в них не сохранятся.")
        .arg(name, folder, Reason(status.error));
  }
  if (!status.existed) {
    return QStringLiteral("Не удалось создать файл праздников «%1» в папке «%2»%3.")
        .arg(name, folder, Reason(status.error));
  }
  return QStringLiteral("Не удалось открыть файл праздников «%1» в папке «%2»%3.")
      .arg(name, folder, Reason(status.error));
}

}  // namespace

QString HolidayFilesMessage(const holidays::HolidayFiles& files) {
  QStringList problems;
  for (const holidays::FileStatus* status : {&files.FixedStatus(), &files.MoveableStatus()}) {
    const QString problem = FileProblem(*status);
    if (!problem.isEmpty()) problems << problem;
  }
  if (const std::string damage = holidays::DamageMessage(files); !damage.empty()) {
    problems << QString::fromStdString(damage);
  }
  if (problems.isEmpty()) return QString();
  return problems.join(QStringLiteral("\n\n")) +
         QStringLiteral("\n\nКалендарь работает дальше с теми праздниками, которые удалось прочитать.");
}

}  // namespace orbelin::app
