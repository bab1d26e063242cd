// A picture from the network, as the web images decode it: the first byte says how often it is halved, the rest is
// the file, PNG or JPEG.
#include "FuzzApp.h"
#include "platform/common/SdlDecoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Platform::SdlDecoders decoders;
    if (size == 0)
        return 0;
    try {
        const Engine::Pixels picture = decoders.DecodePicture(Fuzzing::TextOf(data + 1, size - 1), data[0] % 4);
        if (picture.data.size() != std::size_t(picture.size.x) * picture.size.y)
            __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
