// SPDX-License-Identifier: GPL-3.0-or-later
// A word-wrapped label that remembers its height at the widths it was asked
// about. A selectable label lays its whole text out twice for each such
// question (at the width asked, then back at its own), and the layouts of a
// window ask again and again at the same few widths while it settles: at
// the start that was most of the window's text layout.
#pragma once

#include <QLabel>
#include <array>

namespace orbelin::app {

class WrapLabel : public QLabel {
 public:
  WrapLabel(const QString& name, QWidget* parent);

  int heightForWidth(int width) const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // What the height depends on besides the width and the font.
  struct Shape {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::Alignment alignment;
    bool wordWrap = false;
    int indent = 0;
    int margin = 0;
    bool operator==(const Shape&) const = default;
  };
  struct Asked {
    int width = -1;
    int height = 0;
  };
  Shape CurrentShape() const;
  void Forget() const;

  mutable Shape shape_;
  mutable std::array<Asked, 8> asked_{};
  mutable std::size_t next_ = 0;
};

}  // namespace orbelin::app
