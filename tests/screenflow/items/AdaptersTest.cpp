/*
 * Tests the lists that show many models through a few row views. The presenters write each bind,
 * click and disposal into a journal, whose exact order the tests compare. A list is 300 high and a
 * plain row 100, so three rows fit, which explains the threes in the expected results. The app has
 * to run for the first filling, while ScrollTo shows its rows at once.
 */
#include "screenflow/items/Adapters.h"

#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "support/FoundationApp.h"

using namespace Brevant;
using testing::ElementsAre;

namespace {

// The two hooks let a test act from inside a presenter's call, such as refilling the list during a
// click. The presenters receive this object by reference from the container.
struct Journal {
    std::vector<std::string> calls;
    std::function<void(int)> onBind;
    std::function<void(int)> onClick;
};

class RowView : public TViewComponent {
public:
    // No model is negative, so -1 marks a view that was never bound.
    int shown = -1;

    DESCRIBE(RowView, (TViewComponent))
};

class RowPresenter : public BaseUIItemPresenter<RowView, int> {
public:
    RowPresenter(IGameAssets& assets, Journal& journal) : BaseUIItemPresenter(assets), journal(journal) {}

    void BindData(const int& model) override {
        // The presenter keeps the number too, since its view may go on to show another item.
        View->shown = bound = model;
        journal.calls.push_back(fmt::format("bind {}", model));
        // Tied to the binding, so a reused button does not also answer for the items it showed
        // before.
        View->Object().Get<Button>().OnClick.Subscribe(bindScope, [this] {
            if (journal.onClick)
                journal.onClick(bound);
            // Written after the hook, so what the hook causes stands first. The hook may have
            // refilled the list, so the presenter has to outlive its own click.
            journal.calls.push_back(fmt::format("click {}", bound));
        });
        if (journal.onBind)
            journal.onBind(model);
    }
    void Dispose() override { journal.calls.push_back(fmt::format("dispose {}", bound)); }

    int bound = -1;
    Journal& journal;
};

class Rows : public BasicGridAdapter<int, RowView, RowPresenter> {
    DESCRIBE(Rows, (BasicGridAdapter))
};

// Declared early because the presenter's type names Entry, while Entry in turn points to a
// presenter built on that type.
struct Entry;
using EntryPresenter = BaseUIItemPresenter<RowView, std::shared_ptr<Entry>>;

class AnyEntryPresenter : public EntryPresenter {
public:
    using EntryPresenter::EntryPresenter;
    void BindData(const std::shared_ptr<Entry>&) override {}

    DESCRIBE(AnyEntryPresenter, (EntryPresenter))
};

// Each model names its own template and presenter class. Both are plain fields, so a test can put
// in a class that does not fit.
struct Entry : MultipleTemplatesModel {
    std::string TemplateName() const override { return name; }
    const TypeInfo& PresenterType() const override { return *presenter; }

    std::string name;
    const TypeInfo* presenter = &TypeOf<AnyEntryPresenter>();
};

class Entries : public MultipleTemplatesListAdapter<Entry, RowView, EntryPresenter> {
    DESCRIBE(Entries, (MultipleTemplatesListAdapter))
};

class PooledRow : public BaseUIItemPoolablePresenter<RowView, int> {
public:
    using BaseUIItemPoolablePresenter::BaseUIItemPoolablePresenter;
    void BindData(const int& model) override { View->shown = model; }
};

class AdaptersTest : public testing::Test {
protected:
    std::vector<int> Numbers(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }
    void Fill(int count) { app.Await(rows.InitItemAdapter(Numbers(count), app.Container())); }
    // Reads the cells themselves, not the models, so a cell that was moved but not bound again
    // would show.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (const ItemViewsHolder& holder : rows.VisibleItems())
            shown.push_back(holder.root->Get<RowView>().shown);
        return shown;
    }
    std::vector<std::string> TakeCalls() { return std::exchange(journal.calls, {}); }

    // Stands before the app, which holds a reference to it and may still dispose of presenters as
    // it goes down.
    Journal journal;
    Testing::FoundationApp app{{.files = {{"RowView.yaml", "{RectTransform: {size: 100}, RowView: {}, Button: {}}"},
                                          {"TallRow.yaml", "{extends: RowView, RectTransform: {size: 250}}"},
                                          {"Lists.yaml", R"({extends: Kit_Canvas, children: {
                        Mixed: {RectTransform: {size: 300}, Entries: {itemTemplates: [RowView, TallRow]}},
                        Plain: {RectTransform: {size: 300}, Rows: {itemTemplate: RowView}}}})"}},
                                .registerTypes = [](TypeRegistry& types) { types.Add<RowView, Rows, Entries>(); }},
                               [this](Container& container) { container.BindReference(journal); }};
    Ref<SceneObject> canvas = app.Instantiate("Lists");
    Rows& rows = canvas->Find("Plain")->Get<Rows>();
};

TEST_F(AdaptersTest, FillingWaitsForTheFirstFrameAndRefillingDisposesOfEachPresenterOnce) {
    const Task<> filled = rows.InitItemAdapter(Numbers(50), app.Container());
    // Nothing is ready before the app has run a frame, so a caller must await the task before it
    // uses the rows.
    EXPECT_FALSE(filled.IsDone());
    app.Await(filled);
    EXPECT_THAT(TakeCalls(), ElementsAre("bind 0", "bind 1", "bind 2"));
    // Of the 50 models only the three on show have a presenter; asking for the next one throws
    // instead of making it.
    EXPECT_THROW(rows.GetPresenterAtIndex(3), std::out_of_range);

    Fill(0);
    EXPECT_THAT(TakeCalls(), ElementsAre("dispose 0", "dispose 1", "dispose 2"));
    EXPECT_TRUE(rows.GetPresenters().empty());
    EXPECT_TRUE(rows.Object().GetAllInChildren<RowView>().empty());
}

TEST_F(AdaptersTest, AListThatJumpsKeepsOnePresenterAnItemAndAHandfulOfCells) {
    Fill(70'000);
    // The third jump returns to items that were shown before and has to find their presenters
    // again.
    for (const int first : {68'000, 0, 68'000}) {
        rows.ScrollTo(first);
        EXPECT_THAT(Shown(), ElementsAre(first, first + 1, first + 2));
        EXPECT_EQ(rows.GetPresenterAtIndex(first).bound, first);
    }
    // Three for 0 to 2 and three for 68,000 to 68,002, none made twice.
    EXPECT_EQ(rows.GetPresenters().size(), 6u);

    TakeCalls();
    app.Click(*rows.VisibleItem(68'001));
    EXPECT_THAT(TakeCalls(), ElementsAre("click 68001"));
    rows.ScrollTo(0);
    // Each row is disposed of and bound again before the next one's turn, by the presenter it
    // already had.
    EXPECT_THAT(TakeCalls(), ElementsAre("dispose 0", "bind 0", "dispose 1", "bind 1", "dispose 2", "bind 2"));

    // The target lies past the end, so the list stops at the last three rows. The second call
    // comes while the first is moving and changes nothing.
    rows.SmoothScrollTo(100'000, 1);
    rows.SmoothScrollTo(5, 1);
    app.RunFor(1.1);
    EXPECT_THAT(Shown(), ElementsAre(69'997, 69'998, 69'999));
    // Three visible rows and at most one cell more, after all that scrolling.
    EXPECT_LE(rows.Object().Children().size(), 4u);
}

TEST_F(AdaptersTest, AGridFillsItsLinesInEitherDirection) {
    rows.lanes = 2;
    const auto centerOf = [&](int index) { return Vector2(rows.VisibleItem(index)->Position()); };
    Fill(9);
    // Two columns centred at -50 and 50, lines at 100, 0 and -100. Item 1 is the second of the
    // first line, item 4 the first of the third.
    EXPECT_EQ(centerOf(1), Vector2(50, 100));
    EXPECT_EQ(centerOf(4), Vector2(-50, -100));

    rows.horizontal = true;
    Fill(9);
    rows.ScrollTo(8);
    // Nine items make five columns, 500 wide, so the list can scroll by 200 at most. That leaves
    // columns 2 to 4, items 4 to 8, with item 5 in the lower half of the leftmost.
    EXPECT_THAT(Shown(), ElementsAre(4, 5, 6, 7, 8));
    EXPECT_EQ(centerOf(5), Vector2(-100, -50));
}

TEST_F(AdaptersTest, AClickMayRefillTheListButABindingMayNotRefreshIt) {
    journal.onBind = [&](int) { EXPECT_THROW(rows.ForceUpdateFullVisibleItems(), std::logic_error); };
    Fill(1);
    // Changing the model alone leaves the cell as it is; the call below binds it again.
    rows.Models[0] = 7;
    rows.ForceUpdateFullVisibleItems();
    journal.onClick = [&](int) { rows.InitItemAdapter({8}, app.Container()); };
    app.Click(*rows.VisibleItem(0));
    // "bind 8" stands before "click 7": the refill ran to its end inside the click, and the old
    // presenter was still there to write its entry.
    EXPECT_THAT(TakeCalls(), ElementsAre("bind 0", "dispose 0", "bind 7", "dispose 7", "bind 8", "click 7"));
}

TEST_F(AdaptersTest, EachModelGetsARowOfItsOwnTemplateAndSize) {
    auto& entries = canvas->Find("Mixed")->Get<Entries>();
    std::vector<std::shared_ptr<Entry>> models;
    for (int i = 0; i < 12; ++i)
        models.emplace_back(std::make_shared<Entry>())->name = i % 3 == 0 ? "TallRow" : "RowView";
    app.Await(entries.InitItemAdapter(models, app.Container()));
    // Every third row is tall, so three rows take 250 + 100 + 100 = 450, and four such groups less
    // the 300 in view leave 1500.
    EXPECT_EQ(entries.MaxScrollPosition(), 4 * 450 - 300);
    // Stops at item 9, which begins at 1350. Item 10 begins at 1600, beyond the furthest scroll
    // position, and could not reach the top.
    for (int i = 0; i < 10; ++i) {
        entries.ScrollTo(i);
        EXPECT_EQ(entries.VisibleItem(i)->name, models[i]->name);
        // The list is 300 high around 0, so its upper edge is at 150.
        EXPECT_EQ(entries.VisibleItem(i)->Get<RectTransform>().WorldRect().max.y, 150);
    }

    // RowPresenter takes an int and is no EntryPresenter; the mismatch is logged, and the filling
    // still ends.
    models[0]->presenter = &TypeOf<RowPresenter>();
    app.Await(entries.InitItemAdapter({models[0]}, app.Container()));
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(testing::HasSubstr("RowPresenter is not a")));
}

TEST_F(AdaptersTest, APresenterLoadsItsViewOnceAndAPooledOneKeepsIt) {
    const auto presenter = app.Await(InstantiateUIPresenter<RowPresenter>(app.Container(), canvas, 4));
    EXPECT_EQ(canvas->Find("RowView")->Get<RowView>().shown, 4);
    // A second SetView must not load another view, as the count below shows.
    app.Await(presenter->SetView(canvas));
    EXPECT_EQ(canvas->GetAllInChildren<RowView>().size(), 1u);
    // A view of the base class only, which the presenter cannot use as a RowView.
    TViewComponent stranger;
    EXPECT_THROW(presenter->SetView(stranger), std::bad_cast);

    MemoryPool<PooledRow> pool(app.Container());
    PooledRow& pooled = pool.Spawn();
    app.Await(pooled.SetView(Vector3(1, 2, 0)));
    EXPECT_EQ(pooled.View->Object().Position(), Vector3(1, 2, 0));
    // Returns the row to the pool and switches its view off. The next Spawn gives the same row,
    // with the view it had, running again.
    pooled.Dispose();
    EXPECT_FALSE(pooled.View->IsRunning());
    EXPECT_EQ(&pool.Spawn(), &pooled);
    EXPECT_TRUE(pooled.View->IsRunning());
}

} // namespace
