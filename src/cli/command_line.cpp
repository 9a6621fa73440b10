#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>
#include <array>
#include <filesystem>
#include <limits>
#include <optional>

#include "cli/argument_checks.hpp"
#include "cli/jobs.hpp"
#include "console/same_file.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/words.hpp"
#include "text/entry.hpp"
#include "text/size_text.hpp"

namespace safe_puzzle {

namespace {

constexpr const char* PROGRAM_NAME = "safe-puzzle";
constexpr const char* HELP_FLAG = "-h,--help";
constexpr std::string_view END_OF_OPTIONS = "--";

constexpr const char* LANGUAGE_OPTION = "--lang";
constexpr std::string_view STEPS_FLAG = "--steps";
constexpr std::string_view FULL_STEPS = "full";

UsageError usage_error(HelpTopic topic, std::string_view complaint, Language language) {
  std::string report = "safe-puzzle: ";
  report += complaint;
  if (report.back() != '\n') {
    report += '\n';
  }
  return {report + help_pointer(topic, language)};
}

// A value nobody asked for; one that looks like an option is named as one.
ArgumentError unexpected_value(std::string_view value, bool after_subcommand, Language language) {
  if (value.size() > 1 && value.front() == '-') {
    return {say(Message::UnknownOption, language, {quoted(value, language)})};
  }
  if (after_subcommand) {
    return {say(Message::UnexpectedArgument, language, {quoted(value, language)})};
  }
  // Before a subcommand the language is not yet known.
  const Language chinese = Language::TraditionalChinese;
  return {say(Message::UnknownSubcommand, chinese, {quoted(value, chinese)})};
}

void expect_no_values(const std::vector<std::string>& values, Language language) {
  if (!values.empty()) {
    throw unexpected_value(values.front(), true, language);
  }
}

// The values a command takes in order (guesses, a code), those after "--" included. CLI11 2.1.2
// keeps "--" with a subcommand only while one of its value lists wants more values: once every
// list has its least count, "--" hands what follows back to the program, where "--json" would be
// read as an option again. With a least count no list reaches, "solve 0123456 -- --json" gives
// the guesses "0123456" and "--json", as the mark says. The program counts the values itself.
void add_values(CLI::App& app, std::vector<std::string>& values) {
  constexpr int UNREACHED_COUNT = CLI::detail::expected_max_vector_size;
  app.add_option("VALUES", values)
      ->expected(UNREACHED_COUNT, UNREACHED_COUNT)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);  // takes any count, unchecked
}

// An option with a value, checked after parsing; the last of a repeated option counts.
void add_value(CLI::App& app, const std::string& name, std::optional<std::string>& value) {
  app.add_option_function<std::string>(name, [&value](const std::string& text) { value = text; })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// A flag takes no value: "--json=true" is refused with the other "=" forms below.
void add_flag(CLI::App& app, const std::string& name, bool& given) { app.add_flag(name, given); }

void add_batch_options(CLI::App& app, BatchArguments& batch) {
  add_value(app, "--count", batch.count);
  add_value(app, "--seed", batch.seed);
  add_value(app, "--jobs", batch.jobs);
  add_value(app, "--difficulty", batch.difficulty);
  add_flag(app, "--json", batch.json);
}

// --digits and --people as written, each when it was given.
struct SizeArguments {
  std::optional<std::string> digits;
  std::optional<std::string> people;
};

void add_size_options(CLI::App& app, SizeArguments& size) {
  add_value(app, "--digits", size.digits);
  add_value(app, "--people", size.people);
}

// The size asked for: --digits's, or seven; --people's, or the size's default.
Size read_size(const SizeArguments& arguments, Language language) {
  const int digits = read_digits(arguments.digits, language).value_or(CLASSIC_SIZE.digits);
  return {digits, read_people(arguments.people, digits, language)};
}

// CLI11 reads "--count= 2" as "--count 2", and a flag's "--json=true" as "--json". Written with
// "=", a flag has a value it does not take and an option an empty one: both are refused, as
// other commands refuse them. Only arguments before "--" can be options.
std::optional<std::string> misused_equals_sign(const std::vector<std::string>& arguments,
                                               const CLI::App& program, const CLI::App* subcommand,
                                               Language language) {
  for (const std::string& argument : arguments) {
    if (argument == END_OF_OPTIONS) {
      break;
    }
    std::string name;
    std::string value;
    if (argument.find('=') == std::string::npos ||
        !CLI::detail::split_long(argument, name, value)) {
      continue;
    }
    const std::string option_name = "--" + name;
    const CLI::Option* option =
        subcommand != nullptr ? subcommand->get_option_no_throw(option_name) : nullptr;
    if (option == nullptr) {
      option = program.get_option_no_throw(option_name);
    }
    if (option == nullptr) {
      continue;  // an unknown option, reported as such
    }
    // The one flag with a value: "--steps=full" writes every consequence of a step.
    if (option_name == STEPS_FLAG) {
      if (value == FULL_STEPS) {
        continue;
      }
      return say(Message::StepsTakesOnlyFull, language);
    }
    if (option->get_items_expected_max() == 0) {
      return say(Message::TakesNoValue, language, {option_name});
    }
    if (value.empty()) {
      return value_missing(option_name, language);
    }
  }
  return std::nullopt;
}

// What each subcommand's options and values hold once CLI11 has sorted the arguments.
struct SolveArguments {
  std::vector<std::string> guesses;
  bool all = false;
  bool explain = false;
  bool steps = false;
  bool grid = false;
  std::string steps_detail;  // "full" for --steps=full
  bool json = false;
};

struct RandomArguments {
  std::vector<std::string> values;
  BatchArguments batch;
  SizeArguments size;
};

struct ForCodeArguments {
  std::vector<std::string> values;
  BatchArguments batch;
  SizeArguments size;
};

struct BankArguments {
  std::vector<std::string> values;
  BatchArguments batch;  // its difficulty is the mix, read apart
  SizeArguments size;
  std::optional<std::string> hold_out;
  std::optional<std::string> hold_out_file;
};

struct ScoreArguments {
  std::vector<std::string> files;
  bool json = false;
};

struct PlayArguments {
  std::vector<std::string> values;
  std::optional<std::string> seed;
  std::optional<std::string> difficulty;
  SizeArguments size;
};

// Guesses of two lengths: "Guess 1 has 7 digits but guess 2 has 6; ...".
ArgumentError mixed_lengths(int first_length, std::size_t other, int other_length,
                            Language language) {
  return {mixed_lengths_text(first_length, other, other_length, language)};
}

SolveRequest solve_request(const SolveArguments& arguments, Language language) {
  if (arguments.guesses.empty()) {
    throw ArgumentError{say(Message::NoGuessesGiven, language)};
  }
  SolveRequest request{{},
                       arguments.all,
                       arguments.json,
                       arguments.explain,
                       arguments.steps || arguments.grid,
                       arguments.grid,
                       language};
  request.steps_detail = arguments.steps_detail == FULL_STEPS ? Detail::Full : Detail::Brief;
  // The first guess sets the length, which may be any a code can have; the others must have it.
  std::optional<int> length;
  for (std::size_t index = 0; index < arguments.guesses.size(); ++index) {
    const std::string& guess = arguments.guesses[index];
    if (const std::optional<int> own = code_length_of(guess); length && own && *own != *length) {
      throw mixed_lengths(*length, index, *own, language);
    }
    const std::string name = say(Message::GuessNumbered, language, {std::to_string(index + 1)});
    request.guesses.push_back(read_entry(guess, name, EntryKind::GuessEntry, length, language));
    length = request.guesses.back().length();
  }
  return request;
}

ForCodeRequest for_code_request(const ForCodeArguments& arguments, unsigned default_jobs,
                                Language language) {
  if (arguments.values.empty()) {
    throw ArgumentError{say(Message::NoCodeGiven, language)};
  }
  if (arguments.values.size() > 1) {
    throw unexpected_value(arguments.values[1], true, language);
  }
  // The code's length is the size's: --digits, when given, is the length it must have.
  const std::optional<int> digits = read_digits(arguments.size.digits, language);
  const Code code = read_entry(arguments.values.front(), say(Message::TheCode, language),
                               EntryKind::CodeEntry, digits, language);
  BatchRequest batch = read_batch(arguments.batch, default_jobs, language);
  batch.size = {code.length(), read_people(arguments.size.people, code.length(), language)};
  check_grade_at_size(batch.difficulty, batch.size, language);
  return {code, batch};
}

BankRequest bank_request(const BankArguments& arguments, unsigned default_jobs, Language language) {
  expect_no_values(arguments.values, language);
  BatchArguments batch = arguments.batch;
  batch.difficulty.reset();
  BankRequest request;
  request.batch = read_batch(batch, default_jobs, language);
  request.mix = read_grade_mix(arguments.batch.difficulty, language);
  request.batch.size = read_size(arguments.size, language);
  for (const GradeShare& share : request.mix) {
    check_grade_at_size(share.difficulty, request.batch.size, language);
  }
  if (arguments.hold_out) {
    request.hold_out = read_number("--hold-out", *arguments.hold_out, 0,
                                   std::numeric_limits<std::uint64_t>::max(), language);
  }
  if (request.hold_out > 0 && !arguments.hold_out_file) {
    throw ArgumentError{say(Message::HoldOutNeedsFile, language)};
  }
  if (arguments.hold_out_file) {
    if (request.hold_out == 0) {
      throw ArgumentError{say(Message::HoldOutFileNeedsCount, language)};
    }
    if (arguments.hold_out_file->empty() || *arguments.hold_out_file == "--") {
      throw ArgumentError{value_missing("--hold-out-file", language)};
    }
    request.hold_out_file = *arguments.hold_out_file;
    // Both streams truncating and writing one file would leave neither whole.
    const std::string& name = request.hold_out_file;
    if (is_standard_output(std::filesystem::path(std::u8string(name.begin(), name.end())))) {
      throw ArgumentError{say(Message::HoldOutIsOutput, language)};
    }
  }
  return request;
}

ScoreRequest score_request(const ScoreArguments& arguments, Language language) {
  if (arguments.files.size() < 2) {
    throw ArgumentError{say(Message::ScoreNeedsTwoFiles, language)};
  }
  if (arguments.files.size() > 2) {
    throw unexpected_value(arguments.files[2], true, language);
  }
  return {arguments.files[0], arguments.files[1], arguments.json, language};
}

// How CLI11's parse ended, by the type of what it threw.
enum class Parse { Done, HelpAsked, ValueMissing, UnknownOption, Unreadable };

// The program's options and subcommands in CLI11. Each subcommand's callback turns what it was
// given into its request, or the usage error that explains why it cannot.
class CommandLine {
 public:
  explicit CommandLine(unsigned default_jobs) : default_jobs_(default_jobs) {
    // Help and errors are the program's own, in its language.
    program_.set_help_flag(HELP_FLAG);
    program_.require_subcommand(0, 1);
    add_flag(program_, "--version", version_);
    add_values(program_, program_values_);

    CLI::App& solve = add_subcommand(Subcommand::Solve, solve_.guesses);
    add_flag(solve, "--all", solve_.all);
    add_flag(solve, "--explain", solve_.explain);
    solve.add_flag("--steps{brief}", solve_.steps_detail)->each([this](const std::string&) {
      solve_.steps = true;
    });
    add_flag(solve, "--grid", solve_.grid);
    add_flag(solve, "--json", solve_.json);
    on_parsed(solve, Subcommand::Solve,
              [this](Language language) { return solve_request(solve_, language); });

    CLI::App& random = add_subcommand(Subcommand::Random, random_.values);
    add_batch_options(random, random_.batch);
    add_size_options(random, random_.size);
    on_parsed(random, Subcommand::Random, [this](Language language) {
      expect_no_values(random_.values, language);
      BatchRequest batch = read_batch(random_.batch, default_jobs_, language);
      batch.size = read_size(random_.size, language);
      check_grade_at_size(batch.difficulty, batch.size, language);
      return RandomRequest{batch};
    });

    CLI::App& for_code = add_subcommand(Subcommand::ForCode, for_code_.values);
    add_batch_options(for_code, for_code_.batch);
    add_size_options(for_code, for_code_.size);
    on_parsed(for_code, Subcommand::ForCode, [this](Language language) {
      return for_code_request(for_code_, default_jobs_, language);
    });

    CLI::App& bank = add_subcommand(Subcommand::Bank, bank_.values);
    add_value(bank, "--count", bank_.batch.count);
    add_value(bank, "--seed", bank_.batch.seed);
    add_value(bank, "--jobs", bank_.batch.jobs);
    add_value(bank, "--difficulty", bank_.batch.difficulty);
    add_value(bank, "--hold-out", bank_.hold_out);
    add_value(bank, "--hold-out-file", bank_.hold_out_file);
    add_size_options(bank, bank_.size);
    on_parsed(bank, Subcommand::Bank,
              [this](Language language) { return bank_request(bank_, default_jobs_, language); });

    CLI::App& score = add_subcommand(Subcommand::Score, score_.files);
    add_flag(score, "--json", score_.json);
    on_parsed(score, Subcommand::Score,
              [this](Language language) { return score_request(score_, language); });

    // Playing is a conversation at the prompt: it has no JSON form.
    CLI::App& play = add_subcommand(Subcommand::Play, play_.values);
    add_value(play, "--seed", play_.seed);
    add_value(play, "--difficulty", play_.difficulty);
    add_size_options(play, play_.size);
    on_parsed(play, Subcommand::Play, [this](Language language) {
      expect_no_values(play_.values, language);
      PlayRequest request{read_seed(play_.seed, language),
                          read_difficulty(play_.difficulty, language), language,
                          read_size(play_.size, language)};
      check_grade_at_size(request.difficulty, request.size, language);
      return request;
    });
  }

  CommandLine(const CommandLine&) = delete;  // the callbacks hold `this`
  CommandLine& operator=(const CommandLine&) = delete;

  Command read(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{PROGRAM_NAME};
    for (const std::string& argument : arguments) {
      argv.push_back(argument.c_str());
    }
    Parse parse = Parse::Done;
    std::string unreadable;
    try {
      program_.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
      parse = Parse::HelpAsked;
    } catch (const CLI::ArgumentMismatch&) {
      parse = Parse::ValueMissing;
    } catch (const CLI::ExtrasError&) {
      parse = Parse::UnknownOption;
    } catch (const CLI::ParseError& error) {
      parse = Parse::Unreadable;
      unreadable = error.what();
    }

    const HelpTopic topic = chosen_subcommand();
    Language language = Language::TraditionalChinese;
    try {
      language = read_language(language_given(topic));
    } catch (const ArgumentError& error) {
      return usage_error(topic, error.complaint, language);
    }
    if (const auto complaint = misused_equals_sign(arguments, program_, app(topic), language)) {
      return usage_error(topic, *complaint, language);
    }
    switch (parse) {
      case Parse::ValueMissing:
        // CLI11 takes whatever follows a value option as its value: only the last can lack it.
        return usage_error(topic, value_missing(arguments.back(), language), language);
      case Parse::HelpAsked:
        return asked_help(topic) ? HelpRequest{topic, language} : HelpRequest{PROGRAM_HELP};
      case Parse::Unreadable:
        return usage_error(topic, say(Message::CommandLineUnreadable, language, {unreadable}),
                           language);
      case Parse::UnknownOption:
      case Parse::Done:
        break;
    }
    if (version_) {
      return VersionRequest{};
    }
    // An unknown option and a stray value: the first in the arguments' order is reported.
    const std::optional<Unexpected> stray = stray_value(topic);
    if (parse == Parse::UnknownOption) {
      const Unexpected option = unknown_option(topic);
      const bool stray_first = stray && position_of(arguments, stray->argument, topic) <
                                            position_of(arguments, option.argument, topic);
      return unexpected_argument(stray_first ? *stray : option, language);
    }
    if (!program_values_.empty()) {
      return unexpected_argument(*stray, language);
    }
    if (!topic) {
      return usage_error(PROGRAM_HELP, "缺少子命令", language);
    }
    return command_;
  }

 private:
  CLI::App& add_subcommand(Subcommand subcommand, std::vector<std::string>& values) {
    CLI::App& app = *program_.add_subcommand(std::string{subcommand_name(subcommand)});
    app.set_help_flag(HELP_FLAG);
    add_values(app, values);
    // Read from the option's results, which CLI11 keeps even when parsing stops at an error
    // later on the line, so that the error itself is in the language asked for.
    app.add_option(LANGUAGE_OPTION)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    subcommands_[static_cast<std::size_t>(subcommand)] = &app;
    return app;
  }

  // `read` makes the request from the subcommand's arguments in the language given, or throws
  // ArgumentError.
  template <class Read>
  void on_parsed(CLI::App& app, Subcommand subcommand, Read read) {
    app.callback([this, subcommand, read] {
      Language language = Language::TraditionalChinese;
      try {
        language = read_language(language_given(subcommand));
        command_ = read(language);
      } catch (const ArgumentError& error) {
        command_ = usage_error(subcommand, error.complaint, language);
      }
    });
  }

  // The last --lang given to the subcommand, as written.
  std::optional<std::string> language_given(HelpTopic topic) const {
    if (!topic) {
      return std::nullopt;
    }
    const CLI::Option* option = app(topic)->get_option_no_throw(LANGUAGE_OPTION);
    if (option == nullptr || option->results().empty()) {
      return std::nullopt;
    }
    return option->results().back();
  }

  const CLI::App* app(HelpTopic topic) const {
    return topic ? subcommands_[static_cast<std::size_t>(*topic)] : nullptr;
  }

  HelpTopic chosen_subcommand() const {
    for (const Subcommand subcommand : SUBCOMMANDS) {
      if (app(subcommand)->parsed()) {
        return subcommand;
      }
    }
    return PROGRAM_HELP;
  }

  // Whether the subcommand's own --help was given: "--help solve" asks for the program's.
  bool asked_help(HelpTopic topic) const {
    return topic && app(topic)->get_help_ptr()->count() > 0;
  }

  // An argument nobody takes, and the help it points to: the program's or a subcommand's.
  struct Unexpected {
    HelpTopic owner;
    std::string argument;
  };

  // What the program itself does not take is said in its own language, Chinese, as its help is.
  static UsageError unexpected_argument(const Unexpected& unexpected, Language language) {
    const Language said = unexpected.owner ? language : Language::TraditionalChinese;
    return usage_error(
        unexpected.owner,
        unexpected_value(unexpected.argument, unexpected.owner.has_value(), said).complaint, said);
  }

  // The first option nobody has: the program's come before the subcommand's.
  Unexpected unknown_option(HelpTopic topic) const {
    for (const HelpTopic owner : {PROGRAM_HELP, topic}) {
      const CLI::App& owner_app = owner ? *app(owner) : program_;
      for (const std::string& argument : owner_app.remaining()) {
        if (argument != END_OF_OPTIONS) {
          return {owner, argument};
        }
      }
    }
    return {topic, std::string{END_OF_OPTIONS}};  // CLI11 reports what it kept, so never here
  }

  // The first value that neither the program nor its subcommand takes.
  std::optional<Unexpected> stray_value(HelpTopic topic) const {
    if (!program_values_.empty()) {
      return Unexpected{PROGRAM_HELP, program_values_.front()};
    }
    const std::vector<std::string>* values = nullptr;
    std::size_t taken = 0;  // how many values the subcommand takes
    if (topic == Subcommand::Random) {
      values = &random_.values;
    } else if (topic == Subcommand::Play) {
      values = &play_.values;
    } else if (topic == Subcommand::Bank) {
      values = &bank_.values;
    } else if (topic == Subcommand::ForCode) {
      values = &for_code_.values;
      taken = 1;
    }
    if (values == nullptr || values->size() <= taken) {
      return std::nullopt;
    }
    return Unexpected{topic, (*values)[taken]};
  }

  // Where `argument` first stands on the command line, not counting the values of options
  // that take one ("random --seed 5 -x 5": the stray 5 is the last argument).
  std::size_t position_of(const std::vector<std::string>& arguments, std::string_view argument,
                          HelpTopic topic) const {
    bool option_value = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
      if (!option_value && arguments[index] == argument) {
        return index;
      }
      option_value = takes_value(arguments[index], topic);
    }
    return arguments.size();
  }

  bool takes_value(const std::string& argument, HelpTopic topic) const {
    const CLI::Option* option = topic ? app(topic)->get_option_no_throw(argument) : nullptr;
    if (option == nullptr) {
      option = program_.get_option_no_throw(argument);
    }
    return option != nullptr && option->get_items_expected_max() > 0 &&
           option->get_name() != "VALUES";
  }

  const unsigned default_jobs_;
  CLI::App program_;
  std::array<CLI::App*, SUBCOMMANDS.size()> subcommands_{};
  bool version_ = false;
  std::vector<std::string> program_values_;
  SolveArguments solve_;
  RandomArguments random_;
  ForCodeArguments for_code_;
  PlayArguments play_;
  BankArguments bank_;
  ScoreArguments score_;
  Command command_;  // set by the callback of the subcommand given
};

}  // namespace

Command parse_command_line(const std::vector<std::string>& arguments, unsigned default_jobs) {
  SAFE_PUZZLE_EXPECTS(default_jobs >= 1 && default_jobs <= MAX_JOBS);
  CommandLine command_line(default_jobs);
  return command_line.read(arguments);
}

}  // namespace safe_puzzle
