/*
 * Turns one line of a script into calls on the driver and a JSON answer. RunCommand splits the
 * line, finds the command in a table, checks the number of arguments and the state of the game,
 * and only then runs the table's function. That function takes its arguments from left to right
 * and writes its results into the outcome's fields. The sequel tells the caller whether to go on,
 * and what has become of the game is added last.
 */
#include "tools/drive/Commands.h"

#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

/// Seconds; more than the whole calendar.
constexpr double MAX_CLOCK_JUMP = 1e12;

/// What a command works with.
struct Call {
    Driver& driver;
    Arguments& arguments;
    Json& answer;

    // Braces evaluate their elements from left to right, so x is taken before y. Plain function
    // arguments would give no such order.
    Vector2 Point() const { return {arguments.Position(), arguments.Position()}; }
    double Patience() const { return arguments.remaining() > 0 ? arguments.Duration() : Driver::DEFAULT_PATIENCE; }
};

Json ToJson(const std::vector<Seen>& things, const char* nameKey) {
    // Adding zero turns -0 into 0.
    const auto tidy = [](double points) { return std::round(points * 1000) / 1000 + 0.0; };
    Json list = Json::array();
    for (const Seen& thing : things) {
        Json& entry = list.emplace_back(Json::object());
        if (nameKey)
            entry[nameKey] = thing.name;
        entry.update({{"x", tidy(thing.x)}, {"y", tidy(thing.y)}, {"w", tidy(thing.w)}, {"h", tidy(thing.h)}});
    }
    return list;
}

void Look(const Call& call) {
    const View view = call.driver.Look();
    call.answer["labels"] = ToJson(view.labels, "text");
    call.answer["sprites"] = ToJson(view.sprites, "name");
    call.answer["buttons"] = ToJson(view.buttons, nullptr);
}

void Events(const Call& call) {
    // Set before the loop, so that an answer without events still holds an empty list.
    Json& list = call.answer["events"] = Json::array();
    for (const platform::Event& event : call.driver.Events()) {
        Json& entry = list.emplace_back(Json::object({{"kind", event.kind}}));
        for (const auto& [key, value] : event.Keyed({"kind"}))
            entry[key] = std::visit([](const auto& alternative) { return Json(alternative); }, value);
    }
}

void ReportStats(const Call& call) {
    // Bound by position, so the names must keep the order of the members in Stats.
    const auto [frame, objects, drawCalls, quads, frames] = call.driver.stats();
    call.answer = {
        {"frame", frame}, {"objects", objects}, {"drawCalls", drawCalls}, {"quads", quads}, {"frames", frames}};
}

void Tap(const Call& call) {
    // A single argument has to be a quoted label, as Text turns down a bare word; two are a point.
    if (call.arguments.remaining() == 1)
        return call.driver.Tap(call.arguments.Text());
    const auto [x, y] = call.Point();
    call.driver.Tap(x, y);
}

void Wheel(const Call& call) {
    constexpr double MAX_NOTCHES = 1000;
    const auto [x, y] = call.Point();
    const auto notches = [&] {
        return call.arguments.remaining() > 0 ? static_cast<float>(call.arguments.Number(-MAX_NOTCHES, MAX_NOTCHES))
                                              : 0.0f;
    };
    // Taken in a statement of its own, because the order in which the arguments of a call are
    // evaluated is not fixed. `wheel 0 0 3` turns 3 up and 0 to the right.
    const float up = notches();
    call.driver.Wheel(x, y, up, notches());
}

void Drag(const Call& call) {
    const Vector2 from = call.Point();
    const Vector2 to = call.Point();
    call.driver.Drag(from.x, from.y, to.x, to.y, call.arguments.Duration());
}

// Makes a command out of a driver method that takes a point, so that the table can name the method
// itself.
template <void (Driver::*touch)(float, float)>
void AtPoint(const Call& call) {
    const auto [x, y] = call.Point();
    (call.driver.*touch)(x, y);
}

template <void (Driver::*expect)(std::string_view, double)>
void Await(const Call& call) {
    // The text has to be taken before Patience looks at what remains, or it would be read as the
    // number of seconds.
    const std::string text = call.arguments.Text();
    (call.driver.*expect)(text, call.Patience());
}

// A row of the table. The argument limits leave out the command's own name, and `parameters` is
// what the usage message shows, so the two must be changed together.
struct Command {
    std::string_view name;
    std::string_view parameters;
    std::size_t leastArguments, mostArguments;
    void (*run)(const Call&);
    Sequel sequel = Sequel::GoOn;
};

// `quit` and `kill` do nothing here, since their work hangs on the sequel. The order of the rows
// is the order in which DescribeCommands lists them.
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", 1, 1, [](auto& c) { c.driver.Wait(c.arguments.Duration()); }},
    {"frames", "COUNT", 1, 1, [](auto& c) { c.driver.Frames(c.arguments.Count()); }},
    {"tap", R"(X Y | "TEXT")", 1, 2, Tap},
    {"tap-sprite", R"("NAME")", 1, 1, [](auto& c) { c.driver.TapSprite(c.arguments.Text()); }},
    {"press", R"("TEXT")", 1, 1, [](auto& c) { c.driver.Press(c.arguments.Text()); }},
    {"down", "X Y", 2, 2, AtPoint<&Driver::Down>},
    {"move", "X Y", 2, 2, AtPoint<&Driver::Move>},
    {"up", "", 0, 0, [](auto& c) { c.driver.Up(); }},
    {"drag", "X1 Y1 X2 Y2 SECONDS", 5, 5, Drag},
    {"wheel", "X Y NOTCHES_UP [NOTCHES_RIGHT]", 3, 4, Wheel},
    {"back", "", 0, 0, [](auto& c) { c.driver.Back(); }},
    {"type", R"("TEXT")", 1, 1, [](auto& c) { c.driver.Type(c.arguments.Text()); }},
    {"link", R"("URL")", 1, 1, [](auto& c) { c.driver.Link(c.arguments.Text()); }},
    {"pause", "", 0, 0, [](auto& c) { c.driver.Pause(); }},
    {"resume", "", 0, 0, [](auto& c) { c.driver.Resume(); }},
    {"clock", "SECONDS", 1, 1, [](auto& c) { c.driver.Clock(c.arguments.Number(-MAX_CLOCK_JUMP, MAX_CLOCK_JUMP)); }},
    {"net", "", 0, 0, [](auto& c) { c.driver.Net(); }},
    {"expect", R"("TEXT" [SECONDS])", 1, 2, Await<&Driver::Expect>},
    {"expect-gone", R"("TEXT" [SECONDS])", 1, 2, Await<&Driver::ExpectGone>},
    {"look", "", 0, 0, Look},
    {"texts", "", 0, 0, [](auto& c) { c.answer["texts"] = c.driver.Look().texts(); }},
    {"events", "", 0, 0, Events},
    {"shot", "FILE", 1, 1, [](auto& c) { c.driver.Shot(c.arguments.Word()); }},
    {"stats", "", 0, 0, ReportStats},
    {"monkey", "STEPS", 1, 1, [](auto& c) { c.driver.Monkey(c.arguments.Count()); }},
    {"restart", "", 0, 0, [](auto& c) { c.driver.Restart(); }},
    {"quit", "", 0, 0, [](auto&) {}, Sequel::EndScript},
    {"kill", "", 0, 0, [](auto&) {}, Sequel::EndProcess},
};

} // namespace

std::optional<Outcome> RunCommand(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    if (arguments.remaining() == 0)
        return std::nullopt;

    const std::string name = arguments.Word();
    const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        throw DriveError(fmt::format("There is no command {}", Quote(name)));
    // Checked before anything runs, so a surplus argument is an error and not silently left over.
    if (arguments.remaining() < command->leastArguments || arguments.remaining() > command->mostArguments)
        throw DriveError(fmt::format("Usage: {} {}", name, command->parameters));
    // Without a game only `restart`, `clock` and the two commands that end something may run. The
    // others need a host.
    if (!driver.isRunning() && command->sequel == Sequel::GoOn && name != "restart" && name != "clock")
        throw DriveError("The game has quit");

    Outcome outcome{Json::object(), command->sequel};
    command->run({driver, arguments, outcome.fields});
    // `quit` on a game that is already closed skips this, as Quit would throw. For EndProcess the
    // game is left as it is and the caller acts on the sequel.
    if (outcome.sequel == Sequel::EndScript && driver.isRunning())
        driver.Quit();
    // Comes after the run because a command may replace the whole object, as ReportStats does. It
    // also reports a game that quit of its own accord during the command.
    if (!driver.isRunning())
        outcome.fields["quit"] = true;
    return outcome;
}

std::string DescribeCommands() {
    std::string lines;
    for (const Command& command : COMMANDS)
        lines += fmt::format("  {} {}\n", command.name, command.parameters);
    return lines;
}

} // namespace drive
