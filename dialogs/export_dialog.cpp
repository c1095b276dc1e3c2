// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/export_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "core/error_text.h"
#include "widgets/window_context.h"
#include "widgets/window_env.h"

namespace orbelin::app {

namespace {

const char* const kKindLabels[exporter::kKindCount] = {
    "&Праздники", "П&осты", "Св&ятые", "&Народный календарь", "Пра&здник дня", "Фазы &Луны",
    "Вос&ход и заход Солнца", "&Государственные праздники"};

QDate ToQDate(core::Date day) {
  const core::Ymd d = core::ToYmd(day);
  return QDate(d.year, d.month, d.day);
}

core::Date FromQDate(const QDate& d) { return core::MakeDate(d.year(), d.month(), d.day()); }

}  // namespace

QString DefaultExportFolder() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

QString AbsoluteExportPath(const QString& typed) {
  QString path = typed.trimmed();
  if (path.isEmpty()) return path;
  if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/"))) {
    path = QDir::homePath() + path.mid(1);
  }
  return QDir::cleanPath(QDir(DefaultExportFolder()).absoluteFilePath(path));
}

QString BrowseStartOf(const QString& path) {
  const QFileInfo file(AbsoluteExportPath(path));
  QString folder = file.absolutePath();
  while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).path()) {
    folder = QFileInfo(folder).path();
  }
  return QDir(folder).filePath(file.fileName());
}

ExportDialog::ExportDialog(core::Date from, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(QStringLiteral("Экспорт в iCalendar"));

  auto* period = new QGroupBox(QStringLiteral("Период"), this);
  auto* grid = new QGridLayout(period);
  days_ = new QRadioButton(QStringLiteral("&Дней с"), period);
  days_->setChecked(true);
  from_ = new QDateEdit(ToQDate(from), period);
  from_->setObjectName(QStringLiteral("dateFrom"));
  from_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  from_->setCalendarPopup(true);
  from_->setDateRange(QDate(core::kFirstYear, 1, 1), QDate(core::kLastYear, 12, 31));
  count_ = new QSpinBox(period);
  count_->setObjectName(QStringLiteral("spinDays"));
  count_->setRange(1, 3660);
  count_->setValue(365);
  count_->setSuffix(QStringLiteral(" дн."));
  year_ = new QRadioButton(QStringLiteral("&Весь год"), period);
  yearNumber_ = new QSpinBox(period);
  yearNumber_->setObjectName(QStringLiteral("spinYear"));
  yearNumber_->setRange(core::kFirstYear, core::kLastYear);
  yearNumber_->setValue(core::ToYmd(from).year);
  grid->addWidget(days_, 0, 0);
  grid->addWidget(from_, 0, 1);
  grid->addWidget(count_, 0, 2);
  grid->addWidget(year_, 1, 0);
  grid->addWidget(yearNumber_, 1, 1);
  auto follow = [this] {
    from_->setEnabled(days_->isChecked());
    count_->setEnabled(days_->isChecked());
    yearNumber_->setEnabled(year_->isChecked());
  };
  connect(days_, &QRadioButton::toggled, this, follow);
  follow();

  auto* what = new QGroupBox(QStringLiteral("Что выгрузить"), this);
  auto* whatLayout = new QGridLayout(what);
  const exporter::Kinds defaults;
  for (int i = 0; i < exporter::kKindCount; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(kKindLabels[i]), what);
    box->setObjectName(QStringLiteral("chk_") + QString::fromLatin1(exporter::KindName(static_cast<exporter::Kind>(i)).data()));
    box->setChecked(defaults.Has(static_cast<exporter::Kind>(i)));
    connect(box, &QCheckBox::toggled, this, &ExportDialog::UpdateOk);
    whatLayout->addWidget(box, i / 2, i % 2);
    kinds_[static_cast<std::size_t>(i)] = box;
  }

  auto* fileRow = new QHBoxLayout;
  path_ = new QLineEdit(this);
  path_->setObjectName(QStringLiteral("txtFile"));
  path_->setText(QDir(DefaultExportFolder()).filePath(QStringLiteral("orbelin.ics")));
  path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * 45);
  connect(path_, &QLineEdit::textChanged, this, &ExportDialog::UpdateOk);
  auto* browse = new QPushButton(QStringLiteral("О&бзор..."), this);
  connect(browse, &QPushButton::clicked, this, &ExportDialog::Browse);
  fileRow->addWidget(path_, 1);
  fileRow->addWidget(browse);
  auto* fileLabel = new QLabel(QStringLiteral("&Файл:"), this);
  fileLabel->setBuddy(path_);
  auto* fileForm = new QFormLayout;
  fileForm->addRow(fileLabel, fileRow);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(QStringLiteral("&Сохранить"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(period);
  layout->addWidget(what);
  layout->addLayout(fileForm);
  layout->addWidget(buttons);
  UpdateOk();
}

exporter::IcsRequest ExportDialog::Request() const {
  exporter::IcsRequest r;
  if (year_->isChecked()) {
    const int y = yearNumber_->value();
    r.from = core::MakeDate(y, 1, 1);
    r.days = static_cast<int>(core::MakeDate(y, 12, 31) - r.from) + 1;
  } else {
    r.from = FromQDate(from_->date());
    const core::Date last = core::MakeDate(core::kLastYear, 12, 31);
    r.days = static_cast<int>(std::min<double>(count_->value(), last - r.from + 1));
  }
  for (int i = 0; i < exporter::kKindCount; ++i) {
    r.kinds.Set(static_cast<exporter::Kind>(i), kinds_[static_cast<std::size_t>(i)]->isChecked());
  }
  return r;
}

QString ExportDialog::FilePath() const { return AbsoluteExportPath(path_->text()); }
void ExportDialog::SetFilePath(const QString& path) { path_->setText(path); }

void ExportDialog::SetMessageFunctions(AskFn ask, WarnFn warn) {
  ask_ = std::move(ask);
  warn_ = std::move(warn);
}

void ExportDialog::accept() {
  const QString folder = QFileInfo(FilePath()).absolutePath();
  const QString shown = QDir::toNativeSeparators(folder);
  if (!QFileInfo(folder).isDir()) {
    if (QFileInfo::exists(folder)) {
      if (warn_) warn_(this, QStringLiteral("«%1» — не папка: выберите другое место для файла.").arg(shown));
      return;
    }
    if (!ask_ || !ask_(this, QStringLiteral("Папки «%1» нет. Создать её?").arg(shown))) return;
    std::error_code error;
    std::filesystem::create_directories(folder.toStdString(), error);
    if (error) {
      if (warn_) {
        QString reason = QString::fromStdString(core::ErrorText(error.value()));
        if (!reason.isEmpty()) reason[0] = reason[0].toLower();
        warn_(this, QStringLiteral("Не удалось создать папку «%1» (%2).").arg(shown, reason));
      }
      return;
    }
  }
  QDialog::accept();
}

bool ExportDialog::Export(const exporter::IcsRequest& request, const QString& path, QString* message) {
  std::string error;
  const bool ok = exporter::WriteFileWhole(path.toStdString(), exporter::ComposeIcs(request), &error);
  if (message) {
    *message = ok ? QStringLiteral("Календарь записан в файл\n%1").arg(QDir::toNativeSeparators(path))
                  : QString::fromStdString(error);
  }
  return ok;
}

void ExportDialog::Browse() {
  const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить календарь"),
                                                      BrowseStartOf(path_->text()),
                                                      QStringLiteral("Календарь iCalendar (*.ics)"));
  if (!chosen.isEmpty()) path_->setText(chosen.endsWith(QStringLiteral(".ics")) ? chosen : chosen + ".ics");
}

void ExportDialog::UpdateOk() {
  bool any = false;
  for (const QCheckBox* box : kinds_) any = any || box->isChecked();
  ok_->setEnabled(any && !FilePath().isEmpty());
}

void RunExportDialog(QWidget* parent, const WindowContext& context, const MainWindowEnv& env,
                     const std::function<void()>& beforeWrite) {
  ExportDialog dialog(context.state.selectedDate, parent);
  dialog.SetMessageFunctions(env.ask, env.warn);
  if (dialog.exec() != QDialog::Accepted) return;
  if (beforeWrite) beforeWrite();
  exporter::IcsRequest request = dialog.Request();
  request.location = context.location;
  request.summer = context.summer;
  request.files = &context.files;
  request.country = context.toggles.wall.country;
  request.stamp = SystemNow();
  QString message;
  if (ExportDialog::Export(request, dialog.FilePath(), &message)) {
    if (env.inform) env.inform(parent, QStringLiteral("Экспорт в iCalendar"), message);
  } else if (env.warn) {
    env.warn(parent, message);
  }
}

}  // namespace orbelin::app
