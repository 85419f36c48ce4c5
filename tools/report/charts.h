#pragma once
// Charts of the balance report, drawn with Qt Charts offscreen and handed
// back as SVG text to embed in the page. The figures come in plain C++
// containers so the report's gathering code never sees Qt.
#include <string>
#include <utility>
#include <vector>

namespace veltrano::cli::report {

struct Bar {
  std::string label;
  double value = 0;
};

struct Band {
  std::string name;
  std::vector<double> mean;    // one value per week
  std::vector<double> spread;  // standard deviation per week
};

class ChartRenderer {
 public:
  // Starts the offscreen Qt application the charts need; one per process.
  ChartRenderer();
  ~ChartRenderer();
  ChartRenderer(const ChartRenderer&) = delete;
  ChartRenderer& operator=(const ChartRenderer&) = delete;

  // Horizontal bars, one per label, in the given order.
  std::string bars(const std::string& title, const std::vector<Bar>& bars, const std::string& unit);
  // Vertical bars over value ranges ("0-10", "10-20", ...).
  std::string histogram(const std::string& title, const std::vector<Bar>& bins, const std::string& axis);
  // The mean of each series by week, with a shaded band of one spread.
  std::string weekly(const std::string& title, const std::vector<Band>& bands);

 private:
  struct App;
  App* app_;
};

}  // namespace veltrano::cli::report
