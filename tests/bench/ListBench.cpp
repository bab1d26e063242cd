/*
 * Times a list screen, once while it scrolls and once while it stands still. The screen is
 * described by two small YAML prefabs, one for the list and one for its item, and is filled with
 * ranks before timing starts. Running the scroll with 100 and with 20,000 rows shows how far the
 * cost of a frame depends on the length of the list.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UiSystem.h"
#include "screenflow/items/Adapters.h"
#include "support/FoundationApp.h"

using namespace Brevant;

namespace {

class RankView : public TViewComponent {
public:
    Ref<UILabel> label;

    DESCRIBE(RankView, (TViewComponent), label)
};

class RankPresenter : public BaseUIItemPresenter<RankView, int> {
public:
    using BaseUIItemPresenter::BaseUIItemPresenter;
    // Pads with zeros to five digits, so rank 7 reads "#00007".
    void BindData(const int& rank) override { View->label->text = fmt::format("#{:05}", rank); }
};

class RankList : public BasicListAdapter<int, RankView, RankPresenter> {
    DESCRIBE(RankList, (BasicListAdapter))
};

struct ListScreen {
    explicit ListScreen(std::size_t rows) {
        std::vector<int> ranks(rows);
        std::iota(ranks.begin(), ranks.end(), 1);
        app.Await(list.InitItemAdapter(ranks, app.Container()));
    }

    // Must stay above the list: members are initialised in order of declaration, and the list is
    // found in a screen that this app instantiates.
    Testing::FoundationApp app{{
        .files = {{"Rank.yaml", "{extends: Kit_Button, RankView: {label: Label}}"},
                  {"Ranks.yaml", "{extends: Kit_Canvas, children: {List: {RankList: {itemTemplate: Rank}}}}"}},
        .registerTypes = [](TypeRegistry& types) { types.Add<RankView, RankList>(); },
    }};
    RankList& list = app.Instantiate("Ranks")->Find("List")->Get<RankList>();
};

/// A whole frame and its batch, while the list runs from end to end and back.
void ScrollingAList(benchmark::State& state) {
    ListScreen screen(state.range(0));
    double step = 40;
    for (auto _ : state) {
        // A step past either end turns the direction for the next frame. At 80 of 100, next is 120
        // and the step becomes -40.
        const double next = screen.list.ScrollPosition() + step;
        if (next < 0 || next > screen.list.MaxScrollPosition())
            step = -step;
        screen.list.SetScrollPosition(next);
        screen.app.Step();
        benchmark::DoNotOptimize(Rendering::Current().BuildBatch().Vertices().size());
    }
}
BENCHMARK(ScrollingAList)->Arg(100)->Arg(20'000)->Unit(benchmark::kMicrosecond);

void LayingOutAStillScreen(benchmark::State& state) {
    // Nothing changes between the calls, so this is the cost of a layout with no news.
    const ListScreen screen(100);
    for (auto _ : state)
        UiSystem::Current().Layout();
}
BENCHMARK(LayingOutAStillScreen)->Unit(benchmark::kMicrosecond);

} // namespace
