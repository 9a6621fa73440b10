// Fuzz target for what the scorer reads from files people hand it: the reading of JSON, checked
// against the writer's strings read back, and the whole score of a bank and its answers (the
// input split at its first NUL byte), which must give a table or a report and never fail
// otherwise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "cli/json_line.hpp"
#include "cli/score_command.hpp"
#include "text/json_string.hpp"
#include "text/utf8.hpp"

namespace {

using namespace safe_puzzle;

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // A value read, or the byte where reading stopped, within the text.
  const auto read = read_json(text);
  if (const auto* error = std::get_if<JsonError>(&read)) {
    require(error->at <= text.size() && !error->reason.empty() && !error->chinese_reason.empty());
  }

  // Any UTF-8 text, written as a JSON string, reads back as itself.
  if (is_valid_utf8(text)) {
    const auto back = read_json(json_string(text));
    require(std::holds_alternative<nlohmann::json>(back));
    const auto* string = std::get<nlohmann::json>(back).get_ptr<const std::string*>();
    require(string != nullptr && *string == text);
  }

  const std::size_t split = std::min(text.find('\0'), text.size());
  const std::string_view bank = text.substr(0, split);
  const std::string_view answers = text.substr(std::min(split + 1, text.size()));
  for (const bool json : {false, true}) {
    for (const Language language : {Language::TraditionalChinese, Language::English}) {
      const auto scored = score_answers(bank, "bank", answers, "answers", json, language);
      if (const auto* table = std::get_if<std::string>(&scored)) {
        require(!table->empty() && table->back() == '\n');
      } else {
        const std::string& report = std::get<ScoreFailure>(scored).report;
        require(report.rfind("safe-puzzle: ", 0) == 0 && report.back() == '\n');
      }
    }
  }
  return 0;
}
