/*
 * Reports whether this is the first time the game is opened; the flag holds until
 * ChangeGameIsAlreadyOpened clears it, and nothing here sets it again.
 */
#pragma once

#include "template/records/KandrelRecords.h"

namespace Kandrel {

class KandrelCommonController final : public IKandrelControllerData {
public:
    explicit KandrelCommonController(KandrelCommonData& data) : data(data) {}

    bool IsFirstTimeOpenGame() const { return data.IsFirstTimeOpenGame; }
    void ChangeGameIsAlreadyOpened() { data.IsFirstTimeOpenGame = false; }

private:
    KandrelCommonData& data;

    DESCRIBE(KandrelCommonController, (IKandrelControllerData))
};

} // namespace Kandrel
