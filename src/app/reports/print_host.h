#pragma once
// What the print window uses of the program around it: the platform, the project and its
// analyses, the hint panel, the print service, and the project windows it hands back to.

namespace qkiro {

struct AnalysisSession;
struct Platform;
struct ProjectState;
class HintSink;
class PrintService;

class PrintHost {
 public:
  virtual ~PrintHost() = default;
  virtual Platform& platform() = 0;
  virtual ProjectState& state() = 0;
  virtual AnalysisSession& analysis() = 0;
  virtual HintSink& hints() = 0;
  virtual PrintService& printing() = 0;
  // The general-data window's frame back to its normal state; a hidden window stays hidden.
  virtual void GeneralWindowNormal() = 0;
  // The project window the last hide recorded, shown again.
  virtual void RestoreProjectForm() = 0;
};

}  // namespace qkiro
