/*
 * Builds the model and its services over tables in memory and moves its clock by hand. `Start` and
 * `Load` share the same two steps: `Wire` makes a fresh container, and `Create` makes the game
 * from a decoder and runs the opening bonuses. After that `AdvanceTo` works off events in time
 * order and `Act` wraps changes to the model as commands.
 */
#include "support/headless/headless_game.h"

#include <utility>

#include "base/format.h"
#include "config/constants/constant_config.h"
#include "config/scripts/script_configs.h"
#include "model/notifications/notification_interfaces.h"
#include "model/save/decoder_factories.h"
#include "model/save/json_decoder.h"
#include "model/save/json_encoder.h"
#include "model/save/readers/fake_decoders.h"
#include "model/scripting/processor.h"
#include "model/units/way_point_resolver.h"
#include "startup/headless/model_installer.h"

namespace wardwell {
namespace {

// Stands in until the wiring binds a floor plan. Looking up by id or room finds nothing, while
// asking for a node by name throws, as there is no node to refer to.
struct NoWayPoints final : IWayPointResolver {
    const INode* Resolve(std::int32_t) const override { return nullptr; }
    std::shared_ptr<IRoomEntity> FindRoom(std::string_view) const override { return nullptr; }
    const INode& ResolveByName(std::string_view name) const override {
        throw KeyNotFoundError(Format("This game has no way point '{0}'", name));
    }
};

struct AdHocAction final : IModelCommand<std::function<void()>> {
    void Execute(const std::function<void()>& action) override { action(); }
};

} // namespace

HeadlessGame::HeadlessGame(std::string_view tables, std::function<void(Container&)> wiring)
    : Configs(tables), _wiring(std::move(wiring)) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Start() {
    Wire();
    Create(GameEntityBornPlayerDecoder(Outside));
}

void HeadlessGame::Load(std::string_view save) {
    // Comes first, because the decoder factory is itself resolved from the new container.
    Wire();
    Create(*Get<GameEntityDecoderFactory>().Decode(JsonDecoder::Parse(save)));
}

std::string HeadlessGame::Save() const {
    return WriteJson(JsonEncoder::ToJson(Game()));
}

void HeadlessGame::Wire() {
    // The container goes before the game, the same order in which the members are destroyed.
    _container.reset();
    _game.reset();
    // Shared by all games of the process, so it points to the tables of the game that was wired
    // last.
    IConfig::ConfigManagerInstance = &Configs.Manager;

    _container = std::make_unique<Container>();
    auto& container = *_container;
    container.BindInstance<ConfigManager, IConfigManager, IConfigManagerExtended>(Configs.Manager);
    container.BindInstance<IAnalyticsService>(Analytics);
    container.BindInstance<IRandom>(Random);
    container.BindInstance<Surroundings, IUtcClock, IPlatformIdentity, IGameSaver>(Outside);
    container.Bind<NoWayPoints, IWayPointResolver>();
    // Bound as a call because the game does not exist yet; resolving it before `Create` has set
    // `_game` fails in `Game`.
    container.BindMethod<GameEntity>([this]() -> GameEntity& { return Game(); });
    ModelInstaller::InstallTo(container);
    // Runs last, so that a test can replace whatever was bound above.
    if (_wiring) _wiring(container);
}

void HeadlessGame::Create(const IGameEntityDecoder& decoder) {
    _game = Get<GameEntity::Factory>().CreateFromDecoder(decoder);

    auto& processor = Get<IProcessor>();
    const auto& constant = Configs.Manager.Constant();
    // Must precede the bonuses, which are executed without naming a game.
    processor.SetDefaultGameContext(_game.get());
    // Only a decoder that asks for it gets the born bonus, whereas the game-start bonus runs on
    // every start and load.
    if (decoder.NeedBornBonus()) processor.Execute(constant.BornBonusIdRef());
    processor.Execute(constant.GameStartBonusIdRef());

    _game->FinalizeNextTick();
    Get<ClockWrapper>().SetClock(*_game);
    Get<INotificationCenter>().FireAll();
}

void HeadlessGame::AdvanceTo(std::int64_t ticks) {
    constexpr int MostStepsAtOneTime = 1'000;
    // One call may stop at an event before `ticks`, so it is repeated while an event is due. Many
    // events may share a moment: only 1001 steps in a row without progress count as a stall, and
    // any progress resets the count.
    for (int stalled = 0; Now() <= ticks && User().NextTickAt() <= ticks;) {
        const auto before = Now();
        Game().SetTicks(ticks);
        stalled = Now() == before ? stalled + 1 : 0;
        if (stalled > MostStepsAtOneTime) throw InvalidOperationError(Format("The clock stalls at {0}", before));
    }
    // Covers the rest of the way after the last event: with the next one due at 700, advancing to
    // 500 skips the loop and just sets 500.
    Game().SetTicks(ticks);
}

void HeadlessGame::Act(const std::function<void()>& action) {
    AdHocAction command;
    Game().ProcessCommand(command, action);
}

void HeadlessGame::RunBonus(std::string_view bonusId) {
    Act([&] { Get<IProcessor>().Execute(&Configs.Manager.BonusTable().At(bonusId)); });
}

} // namespace wardwell
