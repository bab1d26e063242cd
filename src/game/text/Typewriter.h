#pragma once

#include "engine/di/SignalBus.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextBlock.h"
#include "game/Prelude.h"

namespace Quillaro {

/// Types out the text that its label has when the component is enabled, one whole character at a time. The label is
/// laid out for the full text throughout, so that no word jumps to another line.
class Typewriter : public Component, public ICollisionExitHandler {
public:
    /// What the end of a collision leaves in the label.
    enum class Option { Clear, Complete };
    BOOST_DESCRIBE_NESTED_ENUM(Option, Clear, Complete)

    /// Starts again from the first character.
    void StartTypewriter();
    void OnCollisionExit2D(Collider2D& other) override;

    Ref<TextBlock> tmpProText;
    float delayBeforeStart = 0;
    /// The cursor.
    std::string leadingChar;
    bool leadingCharBeforeDelay = false;
    Option collisionExitOption = Option::Clear;
    bool startOnEnable = true;

protected:
    /// `restAtEnd` is the time from the last character's pause to `OnFinished`.
    explicit Typewriter(float timeBtwChars, float restAtEnd = 0) : timeBtwChars(timeBtwChars), restAtEnd(restAtEnd) {}

    /// After the last character's pause. Neither hook runs for a typing that was stopped.
    virtual void OnTyped() {}
    virtual void OnFinished() {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Task<> Type(Scope& typing);
    /// The first `length` bytes of the text.
    void Show(std::size_t length, std::string_view cursor = {});

    float timeBtwChars;
    float restAtEnd;
    std::string writer;
    /// What this component last put into the label, to tell it from a new text.
    std::optional<std::string> shown;
    Scope typing;

    DESCRIBE(Typewriter, (Component), tmpProText, delayBeforeStart, leadingChar, leadingCharBeforeDelay,
             collisionExitOption, startOnEnable)
};

/// The doll's line before dress-up. Fires `ChatPreDressUpDone` when there has been time to read it.
class TextTypingEffect final : public Typewriter {
public:
    TextTypingEffect() : Typewriter(0.075f, 1) {}

private:
    void OnFinished() override;

    Injected<SignalBus> signalBus;

    DESCRIBE(TextTypingEffect, (Typewriter), signalBus)
};

} // namespace Quillaro
