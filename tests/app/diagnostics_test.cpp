/*
 * Checks how caught errors are sorted and how an object's state is dumped as text. The handler
 * logs and swallows harmless kinds and throws the others on, wrapped in a context once an object
 * has been passed to it. That context comes from the watch declarations of the object, which two
 * small sample types supply here.
 */
#include "app/diagnostics/exception_extensions.h"
#include "app/diagnostics/exception_handlers_container.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"

namespace wardwell {
namespace {

struct Bed : Watchable {
    int Number = 4;
    void DeclareWatches(ContainerWatchHandler& watch) const override { watch.AddMember("Number", &Bed::Number); }
};

// Covers a plain value, a null pointer, a pointer to another object and one to itself. Self is set
// to this object's address, so a copy of a Cot would still point at the one it was copied from.
struct Cot final : Bed {
    std::string Label = "blue";
    const Bed* Left = nullptr;
    const Bed* Right = nullptr;
    const Bed* Self = this;

    void DeclareWatches(ContainerWatchHandler& watch) const override {
        watch.AddMember("Label", &Cot::Label).AddMember("Left", &Cot::Left).AddMember("Right", &Cot::Right);
        // The base members are declared last and so come last in the dump.
        Bed::DeclareWatches(watch.AddMember("Self", &Cot::Self));
    }
};

// Later members are built from earlier ones, so the order of declaration has to stay.
struct Diagnostics : testing::Test {
    LogRecorder Logged;
    ConsoleLogger Logger;
    WatchHandlersCache Cache;
    WatchEntryFactory Entries{Cache};
    ExceptionContextFormatter Formatter;
    ExceptionsContextsFactory Contexts{Entries, Formatter};
    GameSaveExceptionsHandlerContainer Handlers{Logger, Contexts};
};

TEST_F(Diagnostics, SwallowsHarmlessKindsButLogsThem) {
    using Narrower = ErrorKind<"Narrower", ArgumentOutOfRangeError>;
    Handlers.Handle(std::make_exception_ptr(Narrower("too far")));
    Handlers.Handle(std::make_exception_ptr(ExceptionExtensions::KeyNotFound("ward")));
    EXPECT_THAT(Logged.Errors,
                testing::ElementsAre("Narrower: too far", "KeyNotFoundError: Key not found! Key value: ward"));

    EXPECT_ERROR(Handlers.Handle(std::make_exception_ptr(Error("plain"))), Error, "plain");
    EXPECT_ERROR(Handlers.Handle(std::make_exception_ptr(IoError("disk"))), IoError, "disk");
    // Being swallowed covers kinds derived from a harmless one, such as Narrower above, but not
    // the wider kind it belongs to.
    EXPECT_THROW(Handlers.Handle(std::make_exception_ptr(ArgumentError("wider"))), ArgumentError);
}

TEST_F(Diagnostics, WrapsWhatItThrowsOnInTheContext) {
    // This object declares no members, so building the context gives the message expected below,
    // while the disk error stays reachable as the cause.
    Handlers.PassContext(std::make_shared<Watchable>());
    Handlers.Handle(std::make_exception_ptr(NullReferenceError("harmless")));
    try {
        Handlers.Handle(std::make_exception_ptr(IoError("disk")));
        ADD_FAILURE() << "swallowed";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "Root Entry of Watchers is Empty!");
        EXPECT_TRUE(ErrorIs<IoError>(error.Cause()));
    }
}

TEST_F(Diagnostics, DumpsOwnMembersFirstAndNestsWatchableOnes) {
    const Bed bed;
    Cot cot;
    cot.Right = &bed;
    // The null pointer prints as NULL, the other bed is opened one level deeper under its type
    // name, and Self prints only the name Cot, so the dump does not run in circles.
    EXPECT_EQ(Contexts.Create(cot).GetContext(),
              "\nCot:Cot = \n\tLabel:string = blue\n\tLeft:Bed = NULL\n\tBed:Bed = \n\t\tNumber:int = 4\n"
              "\tSelf:Bed = Cot\n\tNumber:int = 4\n");
}

} // namespace
} // namespace wardwell
