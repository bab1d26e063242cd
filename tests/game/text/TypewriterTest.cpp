/*
 * Checks how a text is typed into a label step by step, and when the signal for its end is sent.
 * Showing the bubble starts the typing, so Say hides it, sets the text and shows it again, and
 * Watch then gathers the label's texts until the signal arrives. The fixture counts the signals in
 * finished.
 */
#include "game/text/Typewriter.h"

#include <gmock/gmock.h>

#include "engine/render/Label.h"
#include "game/GameSignals.h"
#include "support/TestApp.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;

struct TypewriterTest : testing::Test {
    TypewriterTest() {
        app.Container().Bind<SignalBus>();
        app.Container().DeclareSignals<ChatPreDressUpDone>();
        app.Container().Resolve<SignalBus>().Subscribe<ChatPreDressUpDone>(listener, [this] { ++finished; });
        bubble = app.Instantiate("Bubble");
        label = bubble->Get<Label>();
        typewriter = bubble->Get<TextTypingEffect>();
    }

    void Say(const std::string& text) {
        // Hiding comes first because typing begins when the bubble is shown; a bubble that was
        // already visible would not start again.
        bubble->SetActive(false);
        label->text = text;
        bubble->SetActive(true);
    }
    /// Every text that the label shows until the signal.
    std::vector<std::string> Watch() {
        std::vector<std::string> texts;
        // Compares with the count so far, so that the signal of an earlier text does not end this
        // run.
        const int before = finished;
        EXPECT_TRUE(app.RunUntil([&] {
            if (texts.empty() || texts.back() != label->text)
                texts.push_back(label->text);
            return finished > before;
        }));
        return texts;
    }

    Testing::TestApp app{{.files = {{"Bubble.yaml", "{active: false, Label: {}, TextTypingEffect: {tmpProText: .}}"}},
                          .registerTypes = [](TypeRegistry& types) { types.Add<TextTypingEffect>(); }}};
    Owner listener;
    Ref<SceneObject> bubble;
    Ref<Label> label;
    Ref<TextTypingEffect> typewriter;
    int finished = 0;
};

TEST_F(TypewriterTest, TypesWholeCharactersAndNeverShowsATagHalfTyped) {
    // The e and its combining accent are two code points but have to arrive in one step.
    Say("é€e\u0301😀");
    EXPECT_THAT(Watch(), ElementsAre("", "é", "é€", "é€e\u0301", "é€e\u0301😀"));
    Say("a<color=red>b</color><3");
    // A tag arrives together with the character before it, while the less-than sign before the 3
    // opens no tag and is typed by itself.
    EXPECT_THAT(Watch(), ElementsAre("", "a<color=red>", "a<color=red>b</color>", "a<color=red>b</color><",
                                     "a<color=red>b</color><3"));
    // A byte that is not valid UTF-8 counts as one character. The literal is split because the b
    // would otherwise be read as part of the hex escape.
    Say("a\xFF"
        "b");
    EXPECT_THAT(Watch(), ElementsAre("", "a", "a\xFF",
                                     "a\xFF"
                                     "b"));
}

TEST_F(TypewriterTest, TheCursorLeadsTheTextAndGoesAtTheEnd) {
    typewriter->leadingChar = "▌";
    typewriter->leadingCharBeforeDelay = true;
    Say("He");
    EXPECT_THAT(Watch(), ElementsAre("▌", "H▌", "He▌", "He"));
}

TEST_F(TypewriterTest, TakesTheDelayAPauseForEachCharacterAndOneSecond) {
    typewriter->delayBeforeStart = 0.5f;
    for (const std::size_t length : {0, 40}) {
        const double start = Time::Now();
        Say(std::string(length, 'x'));
        Watch();
        // An empty text takes 0.5 + 1 = 1.5 seconds and still sends the signal; 40 characters take
        // 1.5 + 40 * 0.075 = 4.5 seconds.
        EXPECT_NEAR(Time::Now() - start, 1.5 + length * 0.075, 0.04);
    }
    // Extra time in which a repeated signal would show.
    app.RunFor(3);
    EXPECT_EQ(finished, 2);
}

TEST_F(TypewriterTest, HidingStopsItAndShowingTypesTheWholeTextAgain) {
    Say("Hey");
    app.RunFor(0.1);
    bubble->SetActive(false);
    app.RunFor(3);
    EXPECT_EQ(finished, 0);
    bubble->SetActive(true);
    EXPECT_THAT(Watch(), ElementsAre("", "H", "He", "Hey"));
}

TEST_F(TypewriterTest, TheEndOfACollisionCompletesOrClearsWithoutTheSignal) {
    auto& other = bubble->Add<BoxCollider2D>();
    for (const auto& [option, left] :
         {std::pair(Typewriter::Option::Complete, "Hello"), {Typewriter::Option::Clear, ""}}) {
        typewriter->collisionExitOption = option;
        Say("Hello");
        app.RunFor(0.1);
        typewriter->OnCollisionExit2D(other);
        app.RunFor(3);
        EXPECT_EQ(label->text, left);
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(TypewriterTest, EveryLetterAppearsWhereItWillStay) {
    // Narrow enough to wrap the sentence, so a word typed at the end of a line must not jump to
    // the next one as it grows.
    label->size = {2.5f, 4};
    Say("A wonderful day for picnics");
    std::vector<Vector2> firstSeenAt;
    ASSERT_TRUE(app.RunUntil([&] {
        const auto& characters = label->LayoutIn(label->size).characters;
        EXPECT_EQ(characters.size(), label->text.size());
        if (characters.size() > firstSeenAt.size())
            firstSeenAt.push_back(characters.back().pen);
        return finished > 0;
    }));

    const TextLayout& layout = label->LayoutIn(label->size);
    ASSERT_GT(layout.lineCount, 1);
    ASSERT_EQ(firstSeenAt.size(), layout.characters.size());
    for (std::size_t i = 0; i < firstSeenAt.size(); ++i)
        EXPECT_EQ(firstSeenAt[i], layout.characters[i].pen) << i;
}

} // namespace
} // namespace Quillaro
