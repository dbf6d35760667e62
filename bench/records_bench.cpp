// Encoding, decoding and saving of a full 400-point pipeline record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/model/project_record.h"
#include "core/model/project_record_check.h"
#include "core/model/record_file.h"

namespace {

// Points are numbered from 1, so the loop runs to MaxProfilePoints inclusive and does not assign
// index 0.
qkiro::ProjectRecord FullRecord() {
  qkiro::ProjectRecord r;
  r.ProjectName = "Benchmark pipeline";
  for (int i = 1; i <= qkiro::MaxProfilePoints; ++i) {
    r.PointDescription[i] = "Point " + std::to_string(i);
    r.AccumulatedLength[i] = 25.0f * static_cast<float>(i);
    // The remainder makes a sawtooth: point 16 lies at 1016, point 17 drops back to 1000.
    r.InvertLevel[i] = 1000.0f + static_cast<float>(i % 17);
    r.PipeDiameter[i] = 600.0f;
    // Kinds cycle through 0 to 7, so point 7 gets 7 and point 8 gets 0 again; the control value
    // stays the empty marker whatever the kind.
    r.ControlPointKind[i] = static_cast<std::int16_t>(i % 8);
    r.ControlPointValue[i] = qkiro::EmptyControlValue;
    r.OutletSize[i] = qkiro::EmptyOutletSize;
    r.IntakeSize[i] = qkiro::EmptyIntakeSize;
    r.ExistingValveDescription[i] = "Valve " + std::to_string(i);
  }
  return r;
}

void BM_EncodeProjectRecord(benchmark::State& state) {
  const qkiro::ProjectRecord record = FullRecord();
  for (auto _ : state) {
    auto bytes = qkiro::EncodeProjectRecord(record);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_EncodeProjectRecord);

void BM_DecodeProjectRecord(benchmark::State& state) {
  // Encoded once before the loop, so only decoding is timed, including building and destroying the
  // record on each pass.
  const auto bytes = qkiro::EncodeProjectRecord(FullRecord());
  for (auto _ : state) {
    qkiro::ProjectRecord record = qkiro::DecodeProjectRecord(bytes);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_DecodeProjectRecord);

// A whole save: encode, write beside the target, flush to disk, replace.
void BM_SaveProjectRecord(benchmark::State& state) {
  // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards holds
  // the real folder name, which the file path and the removal both use.
  std::string pattern = (std::filesystem::temp_directory_path() / "records_bench.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path file = std::filesystem::path(pattern) / "bench.qla";
  const qkiro::ProjectRecord record = FullRecord();
  for (auto _ : state) {
    const auto result =
        qkiro::WriteRecord(file, qkiro::ProjectRecordLength, qkiro::EncodeProjectRecord(record),
                           qkiro::ProjectRecordBytesRefusal);
    if (result.status != qkiro::RecordStatus::Ok) {
      // SkipWithError does not leave the loop by itself; break does, and still reaches the
      // folder's removal.
      state.SkipWithError(result.message.c_str());
      break;
    }
  }
  std::error_code ec;
  // With an error code passed, a failed removal is ignored instead of throwing.
  std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_SaveProjectRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
