/*
 * Turns a list of arguments into one command's run and an exit status. Options are bound to locals
 * of `runCommandLine`, and each subcommand's callback reads them while `parse` runs, so those
 * locals must outlive that call. What goes wrong takes one of two ways: a parse error is printed
 * by the CLI library and gives the usage status, while other exceptions and the list from `check`
 * gather in `faults`, are written one to a line, and give the failure status.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/commands.h"
#include "app/sample_edges.h"
#include "app/skill_command.h"
#include "data/encoded.h"
#include "platform/art/room.h"

namespace keel::app {
namespace {

// The arguments were accepted, but the command failed or reported faults.
constexpr int kFailure = 1;
// The arguments themselves were refused.
constexpr int kUsage = 2;

/// Lets a command take either names or --all.
template <class Names>
void addNamesOrAll(CLI::App& command, const std::string& title, Names& names, const std::string& help) {
  CLI::Option_group* choice = command.add_option_group("what");
  choice->add_option(title, names, help);
  choice->add_flag("--all")->description("Every layout");
  // Exactly one of the two: neither or both is a usage error. The flag stores nothing, so `--all`
  // reaches the command as empty names, which it takes as every layout.
  choice->require_option(1);
}

/// What `keel skill` is asked.
struct SkillRequest {
  // Empty when `--list` was given instead; the callback chooses the command by this.
  std::optional<int> id;
  int level = 1;
  TrialSetup setup;
};

/// Reads an option's value as the unit options read theirs, so that no option takes a form that they refuse: a whole
/// number is decimal digits after an optional "-", and a number is also finite.
template <class Value, auto Parse>
CLI::Option* addNumberOption(CLI::App& command, const std::string& name, Value& target, const std::string& help,
                             std::optional<int> least = std::nullopt) {
  // Runs during parsing, after this function has returned, so the name and the bound are copied,
  // and the target, held by reference, must still exist then.
  const auto read = [name, &target, least](const std::string& text) {
    try {
      const auto number = Parse(text);
      // With a least of 0, "-1" is refused as not "0 or more", and 0 itself passes. The target is
      // untouched by a refused value.
      if (least && number < *least) data::refuseText(text, fmt::format("{} or more", *least));
      target = number;
    } catch (const data::DataError& error) {
      // Rethrown as the library's own error, so that a bad value ends with the usage status and
      // not the failure one.
      throw CLI::ValidationError(name, error.what());
    }
  };
  return command.add_option_function<std::string>(name, read, help)->type_name("N");
}

void addUnitOption(CLI::App& command, const std::string& name, std::optional<UnitSheet>& unit,
                   const std::string& help) {
  const auto read = [name, &unit](const std::string& text) {
    try {
      unit = parseUnitSheet(text);
    } catch (const data::DataError& error) {
      throw CLI::ValidationError(name, error.what());
    }
  };
  command.add_option_function<std::string>(name, read, help)->type_name("UNIT");
}

void addSkillOptions(CLI::App& command, SkillRequest& request) {
  CLI::Option_group* choice = command.add_option_group("what");
  // Read as the number options read theirs, so that an id out of range is told as such.
  choice
      ->add_option_function<std::string>(
          "id",
          [&request](const std::string& text) {
            try {
              request.id = data::parseInt(text);
            } catch (const data::DataError& error) {
              throw CLI::ValidationError("id", error.what());
            }
          },
          "The id of a skill or a state")
      ->type_name("ID");
  choice->add_flag("--list")->description("The ids that have a formula");
  choice->require_option(1);

  TrialSetup& setup = request.setup;
  // The option is bound to a function, so the library cannot read the default from the field, and
  // the help needs it stated.
  addNumberOption<int, data::parseInt>(command, "--level", request.level, "The skill's level", 0)->default_str("1");
  addUnitOption(command, "--attacker", setup.attacker, "The unit that acts, such as atk=1000,inte=100,job=2");
  addUnitOption(command, "--defender", setup.defender, "The unit acted on");
  addUnitOption(command, "--owner", setup.owner, "The unit that has the skill or bears the state");
  addUnitOption(command, "--adder", setup.adder, "The unit that applied the state");
  addNumberOption<std::optional<double>, data::parseNumber>(command, "--count", setup.count,
                                                            "Every counter that the battle keeps on the skill");
  addNumberOption<std::optional<int>, data::parseInt>(command, "--battle-type", setup.battleType,
                                                      "Puts the units in a battle of that type");
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, const std::string& ownDataFolder, std::ostream& out,
                   std::ostream& errors) {
  CLI::App keel("The tables, skill formulas and layouts of a naval strategy game, and a preview of them.", "keel");
  // Set before any subcommand is added, as each takes over `fallthrough` when it is created. It
  // lets `--data` stand after the command's name as well as before it.
  keel.require_subcommand(1)->fallthrough();
  // A wrong command line is one fault, said in one line as any other.
  keel.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("keel: {}\n", error.what()); });

  Options options{ownDataFolder};
  // The check's own word would stand beside the name ("DIR:DIR"); the name says it.
  keel.add_option("--data", options.dataFolder, "The folder of the tables")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("DIR");
  keel.add_option("--assets", options.assetFolder, "The folder of the art; without it pictures are sketched")
      ->type_name("DIR");
  keel.add_option("--language", options.edition.language, "The edition")
      ->check(CLI::IsMember({"ko-kr", "zh-cn", "zh-tw", "vi-vn"}))
      ->capture_default_str();
  keel.add_option("--platform", options.edition.platform, "The device's platform, such as android, ios or windows")
      ->type_name("NAME");
  addNumberOption<std::optional<int>, data::parseInt>(keel, "--pay-type", options.edition.payType,
                                                      "The edition's payment channel");
  keel.add_option("--state", options.state, "The player's state that screens show: the sample, or its beginning or end")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(kStateNames), std::end(kStateNames))))
      ->capture_default_str();

  // Shared between subcommands, which is sound because exactly one is required in a run.
  std::optional<std::string> name;
  std::vector<std::string> names;
  std::string folder;
  std::vector<std::string> faults;

  CLI::App* show = keel.add_subcommand("show", "Open a window on a screen, or on the start of the game");
  show->add_option("screen", name, "A registry key or a layout path");
  show->callback([&] { showCommand(options, name, out); });

  CLI::App* render = keel.add_subcommand("render", "Write screens as PNG files");
  addNamesOrAll(*render, "screens", names, "Registry keys, layout paths or folders of layouts");
  render->add_option("-o,--output", folder, "The folder to write to")->type_name("DIR")->required();
  render->callback([&] { renderCommand(options, names, folder, out); });

  CLI::App* layout = keel.add_subcommand("layout", "Print layout descriptions as JSON");
  addNamesOrAll(*layout, "path", name, "A layout path");
  layout->callback([&] { layoutCommand(name, out); });

  CLI::App* table = keel.add_subcommand("table", "Print a table as loaded, as JSON");
  table->add_option("name", name, "A table's name, such as Config_Item")->required();
  // The name can be dereferenced because the option is required: parsing fails before the callback
  // without it.
  table->callback([&] { tableCommand(options, *name, out); });

  SkillRequest request;
  CLI::App* skill = keel.add_subcommand("skill", "Print what a skill does, as JSON");
  addSkillOptions(*skill, request);
  skill->callback([&] {
    request.id ? skillCommand(options, *request.id, request.level, request.setup, out) : skillListCommand(options, out);
  });

  CLI::App* check = keel.add_subcommand("check", "Try all content and report everything that fails");
  // The one command that hands back its faults rather than throwing, so it can report several in a
  // run.
  check->callback([&] { faults = checkCommand(options, out); });

  try {
    // The library takes a vector of arguments in reverse order, last one first.
    keel.parse(std::vector(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a parse error, with exit code 0, and stays a success; any
    // other code becomes 2.
    return keel.exit(error, out, errors) == 0 ? 0 : kUsage;
  } catch (const std::bad_alloc&) {
    // Said for the command that ran short, as its own refusals are.
    const std::vector<CLI::App*> ran = keel.get_subcommands();
    // The list is empty if memory ran out before a subcommand was recognised, and the message then
    // has no command's name before it.
    faults.emplace_back(ran.empty() ? platform::outOfMemory()
                                    : fmt::format("{}: {}", ran.front()->get_name(), platform::outOfMemory()));
  } catch (const std::exception& error) {
    faults.emplace_back(error.what());
  }
  // Buffered output may fail only here, so a command that ran through can still end with status 1.
  if (!out.flush()) faults.emplace_back("the output cannot be written");
  for (const std::string& fault : faults) errors << "keel: " << fault << '\n';
  return faults.empty() ? 0 : kFailure;
}

}  // namespace keel::app
