// Blueprint tables: CSV text read by a keyed table and a key/value table whose members take every cell format, then
// written back out, as the loader and the tools do.
#include "FuzzApp.h"
#include "blueprints/converters/TypeConverters.h"
#include "blueprints/tables/BlueprintFieldHelper.h"
#include "blueprints/tables/GenericBlueprintReader.h"
#include "engine/core/Guid.h"

namespace {

using namespace Engine;
using namespace Rowvane;

// The values 0 and 3 have no name here, so a number in a cell may match no enumerator.
enum class Shade { Rose = 1, Mint = 2, Sky = 4 };
BOOST_DESCRIBE_ENUM(Shade, Rose, Mint, Sky)

struct Charm {
    // Makes the type polymorphic, so that Lucky in Swatch can own a Bell through a pointer to
    // Charm.
    virtual ~Charm() = default;
    std::string Name;
    DESCRIBE(Charm, (), Name)
};

struct Bell final : Charm {
    std::vector<float> Notes;
    DESCRIBE(Bell, (Charm), Notes)
};

/// Read as plain JSON, by the converter registered for it.
struct Motif {
    std::string Shape;
    OrderedMap<std::string, int> Counts;
    DESCRIBE(Motif, (), Shape, Counts)
};

struct Trim {
    std::string Colour;
    int Width = 0;
    DESCRIBE(Trim, (), Colour, Width)
};

struct Stitch {
    std::string Kind;
    Vector2 Spot;
    DESCRIBE(Stitch, (), Kind, Spot)
};

// The members range from integers of each width to optional, keyed and nested values. A new one
// must also be listed in DESCRIBE, or reflection does not know it. Border is named in the
// NestedBlueprintAttribute, while Stitches is a table of its own inside the row.
struct Swatch {
    std::string Id;
    bool Shiny = false;
    char Letter = 0;
    std::int8_t Tiny = 0;
    std::uint8_t Byte = 0;
    std::int16_t Short = 0;
    std::uint16_t Word = 0;
    std::int32_t Count = 0;
    std::uint32_t Mask = 0;
    std::int64_t Big = 0;
    std::uint64_t Huge = 0;
    float Width = 0;
    double Length = 0;
    Decimal Price = 0;
    Shade Colour = Shade::Rose;
    std::optional<int> Stock;
    DateTime Added;
    DateTimeOffset Sewn;
    Guid Code;
    Uri Shop;
    ByteArray Pattern;
    std::vector<int> Sizes;
    Array<std::string> Tags;
    OrderedMap<std::string, Shade> Mixes;
    std::map<int, float> Stretch;
    std::pair<int, std::string> Pair;
    std::tuple<int, float, Shade> Triple;
    Vector3 Offset;
    std::shared_ptr<Charm> Lucky;
    Motif Print;
    std::optional<Trim> Border;
    BlueprintByRow<Stitch> Stitches;

    DESCRIBE(Swatch, (), Id, Shiny, Letter, Tiny, Byte, Short, Word, Count, Mask, Big, Huge, Width, Length, Price,
             Colour, Stock, Added, Sewn, Code, Shop, Pattern, Sizes, Tags, Mixes, Stretch, Pair, Triple, Offset, Lucky,
             Print, Border, Stitches)
    ATTRIBUTES(Swatch, NestedBlueprintAttribute("Border"))
};

struct Swatches : GenericBlueprintReaderByRow<std::string, Swatch> {
    BLUEPRINT(Swatches, "Swatches")
};

struct Tuning : GenericBlueprintReaderByCol {
    int Lives = 3;
    float Speed = 1;
    Shade Theme = Shade::Sky;
    std::vector<int> Steps;
    ReadOnlyCollection<std::string> Names;
    std::optional<DateTime> Since;
    Vector2 Start;
    DESCRIBE(Tuning, (GenericBlueprintReaderByCol), Lives, Speed, Theme, Steps, Names, Since, Start)
};

} // namespace

// The app and its registered types are built on the first input and kept for the process. The
// tables are new for each input, so none sees the rows of another.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzzing::FuzzApp fuzz({.registerTypes = [](TypeRegistry& types) {
        types.Add<Bell, Swatches, Tuning>();
        BlueprintFieldHelper::RegisterTypeConverter(TypeOf<Motif>(), std::make_shared<JsonConverter>());
    }});
    // A view of the caller's buffer, not a copy, so it must not be kept beyond this call.
    const std::string_view csv = Fuzzing::TextOf(data, size);

    // A table that fails keeps the rows before the fault, and the loader goes on: so must this.
    Swatches swatches;
    try {
        swatches.DeserializeFromCsv(csv);
    } catch (const std::exception&) {
    }
    // Runs even if reading failed, so a half-read table must still be writable. It stands outside
    // the try: an exception from here leaves the function and ends the run.
    swatches.SerializeToRawData();

    // Reads the same text again in the other layout, whether or not the first table accepted it.
    Tuning tuning;
    try {
        tuning.DeserializeFromCsv(csv);
    } catch (const std::exception&) {
    }
    return 0;
}
