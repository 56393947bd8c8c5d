// A picture box's hot area in the Qt window, for the keyboard and screen readers.

#pragma once

#include <QWidget>

namespace platform::inline qt {

// One of a picture box's hot areas: a widget with no look of its own lying over that part of the
// picture, which Tab reaches and a screen reader names, framed while it holds the focus. The
// pointer passes through it: the window routes the pointer to the picture as a whole.
class HotAreaWidget : public QWidget {
  public:
    // Area `index` of the picture box shown by `picture`; `keys` receives its key and focus events.
    HotAreaWidget(QWidget* picture, int index, QObject* keys);

    int index() const { return index_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int index_;
};

} // namespace platform::inline qt
