// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/date_notes_widget.h"

#include <QFile>
#include <QLabel>
#include <cmath>
#include <QVBoxLayout>

#include "view/city_zones.h"
#include "view/place_caption.h"
#include "view/wall_calendar.h"
#include "widgets/window_context.h"
#include "widgets/wrap_label.h"

namespace {

// Files beyond this are no city list.
constexpr qint64 kMaxCitiesFileBytes = 16 * 1024 * 1024;

}  // namespace

namespace orbelin::app {

DateNotesWidget::DateNotesWidget(bool compact, QWidget* parent) : QWidget(parent), compact_(compact) {
  setObjectName(QStringLiteral("fraDateNotes"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  lblOtherStyle_ = new WrapLabel(QStringLiteral("lblOtherStyle"), this);
  lblOfficial_ = new WrapLabel(QStringLiteral("lblOfficial"), this);
  lblOfficialNote_ = new WrapLabel(QStringLiteral("lblOfficialNote"), this);
  lblPlace_ = new WrapLabel(QStringLiteral("lblPlace"), this);
  for (QLabel* l : {lblOtherStyle_, lblOfficial_, lblOfficialNote_, lblPlace_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(l);
  }
  if (compact_) {
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    setFont(small);
    v->setSpacing(0);
  }
  QFont bold = font();
  bold.setBold(true);
  if (compact_) {
    lblOfficial_->setTextFormat(Qt::RichText);  // the line bold, its note plain
  } else {
    lblOfficial_->setFont(bold);
  }
  lblOfficial_->hide();
  lblOfficialNote_->hide();
  lblPlace_->hide();
}

// On a short screen two notes share a line: the official line (bold) with the
// year's note, the other style's date with the place.
void DateNotesWidget::ShowJoined() {
  const QString sep = QStringLiteral(" · ");
  if (compact_) {
    lblOtherStyle_->setText(otherStyle_.isEmpty() || place_.isEmpty() ? otherStyle_ + place_
                                                                      : otherStyle_ + sep + place_);
    // Red, as the line alone is on a day off; the note keeps the text's colour.
    QString official = line_.isEmpty() ? QString()
                                       : QStringLiteral("<b><span style=\"color:%1\">%2</span></b>")
                                             .arg(lineColor_.name(), line_.toHtmlEscaped());
    if (!official.isEmpty() && !note_.isEmpty()) official += sep;
    lblOfficial_->setText(official + note_.toHtmlEscaped());
  } else {
    lblOtherStyle_->setText(otherStyle_);
    lblPlace_->setText(place_);
    lblOfficial_->setText(line_);
    lblOfficialNote_->setText(note_);
  }
  lblPlace_->setVisible(!compact_ && !place_.isEmpty());
  lblOfficialNote_->setVisible(!compact_ && !note_.isEmpty());
  lblOfficial_->setVisible(!line_.isEmpty() || (compact_ && !note_.isEmpty()));
}

void DateNotesWidget::ShowNotes(const view::DateLabels& date) {
  otherStyle_ = QString::fromStdString(date.otherStyle);
  // The day's own line bold (and red on a day off); a note on the year's
  // transfers under it in plain text.
  const QString text = QString::fromStdString(date.official);
  const qsizetype br = text.indexOf(QLatin1Char('\n'));
  QString line = br < 0 ? text : text.left(br);
  QString note = br < 0 ? QString() : text.mid(br + 1);
  if (line == QString::fromUtf8(view::kTransfersUnpublished)) std::swap(line, note);
  line_ = line;
  note_ = note;
  // An official day off reads red as the date above it does.
  const QColor background = palette().color(QPalette::Window);
  lineColor_ = date.red ? ReadableOn(kRedText, background) : palette().color(QPalette::WindowText);
  if (!compact_) {
    QPalette p = lblOfficial_->palette();
    p.setColor(QPalette::WindowText, lineColor_);
    lblOfficial_->setPalette(p);
  }
  ShowJoined();
}

void DateNotesWidget::ShowPlace(const core::Location& location, const core::SummerTimeRule& summer, core::Date day) {
  if (!citiesRead_) {
    citiesRead_ = true;
    // The list the location dialog offers; without it every place is the user's own.
    QFile file(view::FindCitiesFile(view::DefaultCityFolders()));
    if (file.size() <= kMaxCitiesFileBytes && file.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = file.readAll();
      cities_ = view::ParseCities(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
  }
  std::string city;
  if (std::isnan(location.exactLatitude) && std::isnan(location.exactLongitude)) {
    auto same = [](double x, int degrees, int minutes) {
      const view::DegreesMinutes d = view::SplitDegrees(x);
      return d.degrees == degrees && d.minutes == minutes;
    };
    for (const view::CityLine& c : cities_) {
      if (same(c.latitude, location.latitudeDegrees, location.latitudeMinutes) &&
          same(c.longitude, location.longitudeDegrees, location.longitudeMinutes)) {
        city = QString::fromStdString(c.name).trimmed().toStdString();
        break;
      }
    }
  }
  place_ = QString::fromStdString(view::PlaceCaption(city, location, summer, day));
  ShowJoined();
}

}  // namespace orbelin::app
