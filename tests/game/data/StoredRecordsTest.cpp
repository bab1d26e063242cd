/*
 * Saves a freshly started level, then reads each stored text into a new object of its type and
 * writes it again, expecting identical text.
 */
#include <gmock/gmock.h>

#include "foundation/persistence/BaseHandleUserDataServices.h"
#include "foundation/persistence/IHandleUserDataServices.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

using Brevant::BaseHandleUserDataServices;

/// Every record the game stores, as it stores it, reads back to the very same text.
TEST(StoredRecords, WhatTheGameSavesReadsBackUnchanged) {
    Testing::GameApp app;
    app.StartLevel();
    app.Await(app.Get<Brevant::IHandleUserDataServices>().SaveAll());

    int records = 0;
    for (const auto& [key, text] : app.machine.preferences->Committed()) {
        const auto& types = TypeRegistry::Current().All();
        // Nothing in the store names a type, so the match is made on the key each registered type
        // would be saved under.
        const auto type = std::ranges::find_if(
            types, [&](const TypeInfo* known) { return BaseHandleUserDataServices::KeyOf(*known) == key; });
        if (type == types.end())
            continue;
        SCOPED_TRACE(key);
        const Boxed record = (*type)->Create();
        ASSERT_NO_THROW(Json::Read(text, record.View()));
        EXPECT_EQ(Json::Write(record.View(), BaseHandleUserDataServices::JsonSetting), text);
        ++records;
    }
    // Guards against an empty pass: were no key matched, the loop would compare nothing.
    EXPECT_GE(records, 5);
}

} // namespace
} // namespace Quillaro
