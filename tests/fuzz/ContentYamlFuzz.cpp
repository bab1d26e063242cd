// Content YAML as the game reads a template, a timeline or a table's file: parsed, its `extends` expanded against the
// shipped content, and read into the game's described types. Whatever is wrong with it must be a content error, which
// names the file and the line.
#include "FuzzApp.h"
#include "apps/launch/Launch.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "engine/scene/ObjectTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    static const Fuzzing::FuzzApp fuzz({.registerTypes = Quillaro::Launch::RegisterAllTypes, .shippedContent = true});
    try {
        const ContentNode node = ContentNode::Parse(std::string(Fuzzing::TextOf(data, size)), "Fuzzed.yaml");
        ContentReader(AssetDatabase::Current()).ReadAsset(node, typeid(ObjectTemplate), "Fuzzed");
    } catch (const ContentError& error) {
        if (!std::string_view(error.what()).starts_with("Fuzzed.yaml:"))
            throw;
    }
    return 0;
}
