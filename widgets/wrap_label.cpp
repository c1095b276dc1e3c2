// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/wrap_label.h"

#include <QEvent>

namespace orbelin::app {

WrapLabel::WrapLabel(const QString& name, QWidget* parent) : QLabel(parent) { setObjectName(name); }

WrapLabel::Shape WrapLabel::CurrentShape() const {
  return {text(), textFormat(), alignment(), wordWrap(), indent(), margin()};
}

void WrapLabel::Forget() const {
  asked_.fill({});
  next_ = 0;
}

int WrapLabel::heightForWidth(int width) const {
  // The text and its settings change through QLabel's own setters, which
  // cannot be watched: compared at each question instead (shared strings,
  // cheap beside a layout).
  Shape now = CurrentShape();
  if (!(now == shape_)) {
    shape_ = std::move(now);
    Forget();
  }
  for (const Asked& a : asked_) {
    if (a.width == width && width >= 0) return a.height;
  }
  const int height = QLabel::heightForWidth(width);
  asked_[next_] = {width, height};
  next_ = (next_ + 1) % asked_.size();
  return height;
}

void WrapLabel::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
      Forget();
      break;
    default:
      break;
  }
  QLabel::changeEvent(event);
}

}  // namespace orbelin::app
