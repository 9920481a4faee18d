#include "app/HeadlessRun.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/DrawOutputs.h"
#include "app/ExitCodes.h"
#include "app/GameReport.h"
#include "app/HeadlessAbsences.h"
#include "app/InterfaceDumps.h"
#include "app/JsonFile.h"
#include "app/QuitSignals.h"
#include "app/RunEnding.h"
#include "app/ScriptServices.h"
#include "app/ServicesReport.h"
#include "app/SessionOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Screen.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/RunRecords.h"
#include "game/crops/FieldStatistics.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameSession.h"
#include "game/scene/InvariantCheck.h"
#include "game/scene/PacingRecord.h"
#include "game/services/ServiceStatistics.h"
#include "game/settings/SettingsRun.h"
#include "game/stats/StatisticsSummary.h"

namespace {

constexpr int framesPerSecond = 60;

struct RunSummary {
    std::int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int savesWritten = 0;
    std::size_t flagCount = 0;
    std::int64_t plantsOnField = 0;
};

nlohmann::ordered_json ToJson(const RunSummary& summary, const RunRecords& records) {
    nlohmann::ordered_json report;
    report["frames"] = summary.frames;
    report["gameSeconds"] = std::round(summary.gameSeconds * 1000) / 1000;  // frame times are floats
    report["savesWritten"] = summary.savesWritten;
    report["flagCount"] = summary.flagCount;
    report["coins"] = CoinsReport(records);
    const FieldStatistics& field = FieldStatistics::Current();
    report["plants"] = {{"created", field.plantsCreated},
                        {"sold", field.salesCompleted},
                        {"onField", summary.plantsOnField},
                        {"mostOnField", field.mostLivePlants}};
    report["salesByCrop"] = field.salesByCrop;
    report["totalAmounts"] = TotalAmountsReport(records);
    report["levels"] = LevelsReport(records);
    report["ads"] = AdsReport(GameContext::Current().Get<ServiceStatistics>());
    report["reviews"] = ReviewsReport(GameContext::Current().Get<ServiceStatistics>());
    report["settings"] = SettingsRun::InForce().ToJson();
    report["stats"] = StatisticsSummary::Now().ToJson();
    return report;
}

void PrintSummary(const RunSummary& summary, const RunRecords& records) {
    fmt::print("frames: {}\n", summary.frames);
    fmt::print("game seconds: {:.1f}\n", summary.gameSeconds);
    fmt::print("time taken: {:.2f} ms\n", summary.wallSeconds * 1000);
    fmt::print("saves written: {}\n", summary.savesWritten);
    fmt::print("flags: {}\n", summary.flagCount);
    for (const auto& coin : records.coins) {
        fmt::print("{}: {}{}\n", CoinTypeName(coin->Type()), coin->Amount().ToString(),
                   coin->unlock ? "" : " (locked)");
    }
    const FieldStatistics& field = FieldStatistics::Current();
    fmt::print("plants: {} created, {} sold, {} on the field (at most {})\n", field.plantsCreated,
               field.salesCompleted, summary.plantsOnField, field.mostLivePlants);
}

// What a headless run does besides playing: the script's clicks before their frames, the interface dumps,
// draw lists and screenshots after theirs and at the quit, and the problem that ended the script, if one did.
struct RunExtras {
    ScriptClicks clicks;
    ScriptServiceSteps serviceSteps;
    engine::SimulatedAdNetwork& ads;
    std::vector<TimedOutputs> outputs;
    HeadlessAbsences& absences;
    std::optional<std::string> scriptProblem;
    std::optional<std::int64_t> killFrame;  // the program ends at once before this frame
    InvariantCheck* invariants = nullptr;   // set: checked after every frame

    void AfterFrame(std::int64_t frame) {
        if (invariants) invariants->AfterFrame(engine::Time::time());
        for (TimedOutputs& output : outputs) output.AfterFrame(frame);
    }
    void Final() {
        for (TimedOutputs& output : outputs) output.Final();
    }
    bool AllWritten() const {
        return std::all_of(outputs.begin(), outputs.end(),
                           [](const TimedOutputs& output) { return output.AllWritten(); });
    }
};

// A click on what is not there ends the run the way an application quits, so the save, the report and the
// dumps still say where it stood.
void RunClicksBefore(std::int64_t frame, engine::Engine& engine, RunExtras& extras) {
    if (extras.scriptProblem || engine.IsQuitting()) return;
    extras.serviceSteps.RunBefore(frame, extras.ads);
    extras.scriptProblem = extras.clicks.RunBefore(frame, engine.scene());
    if (extras.scriptProblem) engine.Quit();
}

// Frames until the quit has ended; the clock asks for it through the platform, a signal in between.
std::int64_t RunUntilQuit(engine::Engine& engine, RunExtras& extras) {
    engine.OnQuitting([&extras] { extras.Final(); });
    std::int64_t frames = 0;
    while (engine.IsRunning()) {
        if (extras.killFrame && frames + 1 >= *extras.killFrame) EndAsKilled();
        QuitOnSignal(engine);
        RunClicksBefore(frames + 1, engine, extras);
        engine.RunFrame();
        ++frames;
        extras.absences.AfterFrame(frames);
        if (engine.IsRunning()) extras.AfterFrame(frames);
    }
    return frames;
}

// Plays until the quit, or with no seconds only starts up: no frame, no quit and so no save, but the start-up
// loads the save, which the summary then reports. Returns the frames run.
std::int64_t Play(engine::Engine& engine, engine::HeadlessPlatform& platform, int seconds,
                  RunExtras& extras) {
    if (seconds == 0) {
        engine.RunPendingStarts();
        extras.Final();
        return 0;
    }
    // The last frame asks for the quit, the way an application quits (and saves).
    platform.RequestQuit(extras.absences.QuitFrame(static_cast<std::int64_t>(seconds) * framesPerSecond));
    quit_signals::Install();
    return RunUntilQuit(engine, extras);
}

RunSummary Summarize(std::int64_t frames, double wallSeconds, const PlayerData& playerData) {
    RunSummary summary;
    summary.frames = frames;
    summary.wallSeconds = wallSeconds;
    summary.gameSeconds = engine::Time::time();
    summary.savesWritten = SaveManager::totalSavesWritten();
    summary.flagCount = playerData.flags.size();
    const FieldStatistics& field = FieldStatistics::Current();
    summary.plantsOnField = field.livePlantsAtQuit >= 0 ? field.livePlantsAtQuit : field.livePlants;
    return summary;
}

// The command line's absences, each at its game second or at the end of the run; the casual player's at the
// next frame.
void ScheduleAbsences(const CommandLine& commandLine, HeadlessAbsences& absences, GameAssets& assets) {
    for (const CommandLine::Absence& absence : commandLine.absences)
        absences.Leave(FrameAt(absence.at.value_or(commandLine.seconds), headlessFrameTime), absence.seconds);
    assets.leave = [&absences](int seconds) { absences.Leave(engine::Time::frameCount() + 1, seconds); };
}

std::optional<std::int64_t> KillFrame(const CommandLine& commandLine) {
    if (!commandLine.killAt) return std::nullopt;
    return FrameAt(*commandLine.killAt, headlessFrameTime);
}

nlohmann::ordered_json Report(const RunSummary& summary, const RunRecords& records,
                              const PacingRecord& pacing, const std::optional<InvariantCheck>& invariants) {
    nlohmann::ordered_json report = ToJson(summary, records);
    report["pacing"] = pacing.ToJson(summary.gameSeconds);
    report["offline"] = pacing.AbsencesJson();
    report["ascensions"] = pacing.AscensionsJson();
    report["milestones"] = pacing.MilestonesJson();
    if (invariants) report["invariants"] = invariants->ToJson();
    return report;
}

// The storm's findings go to stderr too, so that a run without --report still says what broke.
bool InvariantsHeld(const std::optional<InvariantCheck>& invariants) {
    if (!invariants) return true;
    fmt::print("invariants: {} frames checked, {} taps, {} violations\n", invariants->Frames(),
               invariants->Taps(), invariants->ViolationCount());
    for (const InvariantCheck::Violation& violation : invariants->Listed())
        fmt::print(stderr, "idlefarm: at {:.1f} s {}: {}\n", violation.second, violation.rule,
                   violation.detail);
    return invariants->ViolationCount() == 0;
}

}  // namespace

// The screen's size and safe area belong to the engine, so they are set once the engine is there. A
// screenshot is drawn at the window's size.
void SetUpScreen(const CommandLine& commandLine) {
    if (commandLine.screenshot) {
        engine::Screen::SetSize(commandLine.windowWidth, commandLine.windowHeight);
    } else {
        engine::Screen::SetSize(commandLine.screenWidth, commandLine.screenHeight);
    }
    if (commandLine.safeArea) engine::Screen::SetSafeArea(*commandLine.safeArea);
}

int RunHeadless(const CommandLine& commandLine, PlayInputs& inputs, engine::TextMeasurer* font,
                const ScreenshotWriter& screenshots) {
    const Script& script = inputs.script;
    Catalogue& catalogue = *inputs.catalogue;
    engine::HeadlessPlatform platform(headlessFrameTime);
    GameSession::Options options = SessionOptions(commandLine, inputs);
    // Every frame waits for the worker jobs posted before it, so game-time results never depend on the
    // machine.
    options.engine = {.scheduler = {.deterministic = true}};
    options.measurer = font;
    GameSession session(platform, catalogue, options);
    engine::Engine& engine = session.engine;
    GameAssets& assets = session.assets;
    SetUpScreen(commandLine);
    ScheduleScript(script, platform, headlessFrameTime);
    HeadlessAbsences absences(platform, headlessFrameTime);
    ScheduleAbsences(commandLine, absences, assets);
    PacingRecord pacing;
    if (commandLine.report) assets.pacing = &pacing;
    std::optional<InvariantCheck> invariants;
    if (commandLine.autoplay == PlayStyle::Storm) {
        invariants.emplace(session.context.Get<RunRecords>());
        assets.invariants = &*invariants;
        assets.headless = &platform;
    }
    session.Start();

    engine::DrawSystem& drawing = engine.GetSystem<engine::DrawSystem>();
    const auto started = std::chrono::steady_clock::now();
    RunExtras extras{ScriptClicks(script, headlessFrameTime),
                     ScriptServiceSteps(script, headlessFrameTime),
                     session.services->ads,
                     DrawOutputs(commandLine, drawing, screenshots, headlessFrameTime),
                     absences,
                     std::nullopt,
                     KillFrame(commandLine),
                     assets.invariants};
    extras.outputs.emplace_back(commandLine.dumpUi, commandLine.dumpUiAt, headlessFrameTime,
                                WriteInterfaceDump);
    const std::int64_t frames = Play(engine, platform, commandLine.seconds, extras);
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const RunSummary summary = Summarize(frames, wallSeconds, session.playerData);
    const RunRecords& records = session.context.Get<RunRecords>();
    PrintSummary(summary, records);
    bool reportWritten = true;
    if (commandLine.report) {
        reportWritten =
            WriteJsonFile(*commandLine.report, Report(summary, records, pacing, invariants), "report");
    }
    const std::optional<std::string> notSaved = ProgressNotSaved(frames > 0);
    if (notSaved) fmt::print(stderr, "idlefarm: the progress of this run was not kept: {}\n", *notSaved);
    if (extras.scriptProblem) {
        fmt::print(stderr, "idlefarm: {}\n", *extras.scriptProblem);
        return exit_code::usageOrDataError;
    }
    const bool invariantsHeld = InvariantsHeld(invariants);
    return RunExitCode(!notSaved, reportWritten && extras.AllWritten(), invariantsHeld);
}
