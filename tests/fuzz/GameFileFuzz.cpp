#include "GameFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Whatever the bytes, the reader answers; what it accepts is written out
// and read back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TGameFileResult result = ParseGameFile({reinterpret_cast<const char*>(data), size});
    if (const auto* error = std::get_if<TGameFileError>(&result)) {
        if (GameFileMessage(*error).empty()) std::abort();
        return 0;
    }
    const std::string text = GameFileText(std::get<TGameRecord>(result));
    const TGameFileResult again = ParseGameFile(text);
    if (!std::holds_alternative<TGameRecord>(again) || GameFileText(std::get<TGameRecord>(again)) != text) std::abort();
    return 0;
}
