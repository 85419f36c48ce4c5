#pragma once
// The strip along the top of the relationship screens: the week chip and
// action points, money and reputation, each with its "+".
#include <QFrame>

#include <functional>
#include <string>

namespace veltrano {
struct ResourceStrip;
}

class QLabel;

namespace veltrano::ui {

class ResourceStripView : public QFrame {
  Q_OBJECT
 public:
  static constexpr int HEIGHT = 84;
  // `press` gets the control of the "+" pressed ("add_energy", ...).
  ResourceStripView(QWidget* parent, int width, std::function<void(const std::string&)> press);
  void show_strip(const ResourceStrip& strip);

 private:
  QLabel* week_;
  QLabel* values_[3];
};

}  // namespace veltrano::ui
