#pragma once
// The graphs of the results window as the window asks for them: the profile plot of either
// pipeline, the economic comparison and the pump and system curves. The drawing itself is not
// part of the program yet, so the requests are only recorded, in order.

#include <string>
#include <vector>

namespace qkiro {

class ResultsDrawings {
 public:
  virtual ~ResultsDrawings() = default;
  virtual void DrawNewGraph() = 0;
  virtual void DrawOptimizedGraph() = 0;
  virtual void DrawEconomicComparison() = 0;
  virtual void DrawSystemCurveGraph() = 0;
};

// Keeps the name of every request.
class RecordedDrawings : public ResultsDrawings {
 public:
  void DrawNewGraph() override { requests_.emplace_back("DrawNewGraph"); }
  void DrawOptimizedGraph() override { requests_.emplace_back("DrawOptimizedGraph"); }
  void DrawEconomicComparison() override { requests_.emplace_back("DrawEconomicComparison"); }
  void DrawSystemCurveGraph() override { requests_.emplace_back("DrawSystemCurveGraph"); }

  [[nodiscard]] const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::vector<std::string> requests_;
};

}  // namespace qkiro
