/*
 * Runs the tutorial overlay and the canvas component it puts on a highlighted button. Starting a
 * step shows its objects and searches the top screen, frame by frame, for the button its row
 * names; once found, the button is raised, a click is wired to report the step and the hand is
 * hung from it. Ending the step undoes this. The active step id decides which step may be ended,
 * and two scopes hold the running search and the click subscriptions, so each can be dropped
 * alone.
 */
#include "template_screens/tutorial/KandrelFTUEController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "template_screens/tutorial/FTUESignals.h"

namespace Kandrel {
namespace {

// Each entry turns 45 degrees further from "Bottom", so "Left" gives -90. An unknown or empty
// anchor gives 0, the same as "Bottom".
float AngleOf(std::string_view anchor) {
    static constexpr std::pair<std::string_view, float> angles[] = {
        {"Bottom", 0}, {"BottomLeft", -45}, {"Left", -90},   {"TopLeft", -135},
        {"Top", -180}, {"TopRight", -225},  {"Right", -270}, {"BottomRight", -315},
    };
    const auto found = std::ranges::find(angles, anchor, &std::pair<std::string_view, float>::first);
    return found == std::end(angles) ? 0 : found->second;
}

bool HasSortingLayer(std::string_view name) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SortingLayer>>(
        [&](auto layer) { found |= name == layer.name; });
    return found;
}

void Show(const KandrelFTUEController::ObjectSet& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(true);
    }
}

} // namespace

void KandrelFTUEControlElement::Awake() {
    if (!HasSortingLayer(CanvasSortingLayerName))
        throw std::logic_error("You need to create new sorting layer with name: UI in Edit -> Project Settings -> Tags "
                               "and Layers");
    // Must be read before `GetOrAdd`: afterwards a canvas the button already had could not be told
    // from one added here.
    if (Canvas* own = Object().TryGet<Canvas>())
        formerSorting.emplace(own->overrideSorting, own->sortingOrder);
    canvas = Object().GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 1;
}

void KandrelFTUEControlElement::OnDestroy() {
    if (!canvas)
        return;
    // A canvas the button had gets its old settings back; one added in `Awake` is removed.
    if (formerSorting)
        std::tie(canvas->overrideSorting, canvas->sortingOrder) = *formerSorting;
    else
        canvas->DestroyImmediate();
}

void KandrelFTUEController::OnInjected() {
    Init(*screenManager, *signalBus, *table);
}

void KandrelFTUEController::Init(IScreenManager& screens, SignalBus& bus, KandrelFTUEBlueprint& steps) {
    screenManager = screens;
    signalBus = bus;
    table = steps;
    // Remembered now, while the overlay is still in the app's scene; `Park` brings it back here
    // before each scene change.
    originPath = Object().GetScene();
    Object().SetActive(false);
    bus.Subscribe<StartLoadingNewSceneSignal>(*this, &KandrelFTUEController::Park);
    bus.Subscribe<FinishLoadingNewSceneSignal>(*this, [this] {
        if (screenManager->CurrentOverlayRoot)
            Object().SetParent(screenManager->CurrentOverlayRoot, false);
    });
}

void KandrelFTUEController::Park() {
    // The hand may hang from a button of the scene that is about to go.
    if (hand)
        hand->SetParent(Object(), false);
    if (originPath)
        World::Current().MoveToScene(Object(), *originPath);
    Object().localPosition = {};
    Object().SetActive(false);
}

void KandrelFTUEController::DoActiveFTUE(const std::string& stepId, const ObjectSet& objects) {
    currentActiveStepId = stepId;
    Show(objects);
    // Ends the search of an earlier step, which could otherwise find its button later and take
    // over the highlight.
    search.Reset();
    SetHighlightButton(search, stepId, table->GetDataById(stepId));
}

void KandrelFTUEController::DoDeactiveFTUE(const std::string& stepId) {
    if (stepId != currentActiveStepId)
        return;
    // Cleared before the early return below, so a step without a highlight also stops counting as
    // active.
    currentActiveStepId.clear();
    // A step that is finished before its button showed up must not be highlighted afterwards.
    search.Reset();
    if (table->GetDataById(stepId).HighLightPath.empty())
        return;
    Object().SetActive(false);
    disposables.Reset();
    // The hand is a child of the highlighted button and has to come back to the overlay, or it
    // would stay visible there.
    if (hand)
        hand->SetParent(Object(), false);
    ForgetHighlight();
}

void KandrelFTUEController::ForgetHighlight() {
    if (highLightButtonTransform) {
        // Destroyed at once, so the button's canvas is restored before a following step adds a new
        // element to the same button.
        if (auto* element = highLightButtonTransform->TryGet<KandrelFTUEControlElement>())
            element->DestroyImmediate();
    }
    highLightButtonTransform = nullptr;
}

// The id and the row are taken by value because the coroutine goes on over later frames, when
// references to the caller's data may no longer be valid.
Task<> KandrelFTUEController::SetHighlightButton(Scope&, std::string stepId, KandrelFTUERecord row) {
    if (row.HighLightPath.empty())
        co_return;
    Object().SetActive(true);
    ForgetHighlight();

    Ref<Button> button = FindButton(row.HighLightPath);
    // The button may belong to a screen that is not open yet, so the search repeats once a frame
    // until it is found or `search` is reset.
    while (!button) {
        co_await EndOfFrame();
        button = FindButton(row.HighLightPath);
    }

    // Only the overlay's own button is cleared; the highlighted button keeps the handlers its
    // screen gave it.
    btnCompleteStep->OnClick.Clear();
    disposables.Reset();
    highLightButtonTransform = button->Object();
    button->Object().Add<KandrelFTUEControlElement>();
    // Just one of the two buttons finishes the step: the highlighted one if the row lets it be
    // clicked, otherwise the overlay's. Both report the highlighted button's name.
    btnCompleteStep->Object().SetActive(!row.ButtonCanClick);
    const auto finish = [this, name = button->Object().name, stepId] {
        signalBus->Fire(FTUEButtonClickSignal(name, stepId));
    };
    if (row.ButtonCanClick)
        button->OnClick.Subscribe(disposables, finish);
    else
        btnCompleteStep->OnClick.Subscribe(disposables, finish);
    ConfigHandPosition(button->Object(), row);
}

// Compares the whole text with the object's own name and returns the first match. Without a top
// screen or view it returns null, which keeps the search waiting.
Ref<Button> KandrelFTUEController::FindButton(const std::string& name) const {
    const Ref<IScreenPresenter> top = screenManager->CurrentActiveScreen().Value();
    const Ref<SceneObject> view = top ? top->CurrentTransform() : nullptr;
    if (!view)
        return nullptr;
    for (const Ref<Button>& button : view->GetAllInChildren<Button>()) {
        if (button->Object().name == name)
            return button;
    }
    return nullptr;
}

void KandrelFTUEController::ConfigHandPosition(SceneObject& button, const KandrelFTUERecord& row) {
    hand->SetParent(button, false);
    hand->localPosition = {};
    hand->localScale = Vector3(1);
    if (auto* canvas = hand->TryGet<Canvas>())
        canvas->overrideSorting = true;
    RectTransform& rectangle = RectTransform::Of(*hand);
    rectangle.SetOffset({0, 0});
    rectangle.size = row.HandSizeDelta;
    // The radius moves the picture away from the pivot: a radius of 50 gives the offset {1, 51}.
    // The anchor then turns the pivot, and the row's rotation turns the picture itself.
    iconHand->SetOffset({1, 1 + row.Radius});
    rotateHand->Object().localRotation = {0, 0, AngleOf(row.HandAnchor)};
    iconHand->Object().localRotation = row.HandRotation;
}

} // namespace Kandrel
