/*
 * Tests the container's sharing, aliases, lazy references and error texts. Pumps write their
 * creation and destruction into a Diary, so the order can be read off as one string.
 */
#include "base/container.h"

#include "support/base/throws.h"

namespace wardwell {
namespace {

struct Diary {
    std::string Text;
};
struct IPump {
    virtual ~IPump() = default;
};
template <char Name>
struct Pump final : IPump {
    Diary& Notes;
    explicit Pump(Diary& diary) : Notes(diary) { Notes.Text += {'+', Name}; }
    ~Pump() override { Notes.Text += {'-', Name}; }
};
template <int>
struct Ward {
    const IPump& Source;
    explicit Ward(const IPump& pump) : Source(pump) {}
};
struct Egg;
// Hen and Egg need each other; Lazy lets Hen be built before there is an Egg.
struct Hen {
    Lazy<Egg> Laid;
    Hen(Diary&, Lazy<Egg> egg) : Laid(std::move(egg)) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, SharesServicesAndDestroysThemInReverseOrderOfCreation) {
    // Stands outside the container's block, as the pumps still write to it while the container is
    // destroyed.
    Diary diary;
    {
        Container container;
        container.BindInstance<Diary>(diary);
        container.Bind<Pump<'a'>, IPump>();
        container.BindEach<Pump<'b'>, Ward<1>, Ward<2>>();
        container.BindAliasFor<Ward<2>, IPump, Pump<'b'>>();
        EXPECT_EQ(diary.Text, "");
        // Ward<2> brings in pump b through its alias before anything asks for pump a, hence +b+a
        // and the reverse at the end.
        EXPECT_EQ(&container.Resolve<Ward<2>>().Source, &container.Resolve<Pump<'b'>>());
        EXPECT_EQ(&container.Resolve<Ward<1>>().Source, &container.Resolve<IPump>());
    }
    EXPECT_EQ(diary.Text, "+b+a-a-b");
}

TEST(Container, NamesWhatIsMissingOrCircular) {
    Container container;
    container.BindEach<Hen, Egg>();
    EXPECT_ERROR(container.Resolve<Egg>(), InvalidOperationError, "Egg -> Hen -> Diary");

    container.Bind<Diary>();
    EXPECT_EQ(&*container.Resolve<Hen>().Laid, &container.Resolve<Egg>());

    // The factory asks for the very type it makes, a circle with no Lazy to break it.
    container.BindFactory<Diary>([&] { return std::make_unique<Diary>(container.Resolve<Diary>()); });
    EXPECT_ERROR(container.Resolve<Diary>(), InvalidOperationError, "Circular");
}

} // namespace
} // namespace wardwell
