#include "Help.h"

#include <cstdio>
#include <fstream>

// Writes zolvex-engine(6) from the tool's help when the tool is built.
//
//   zolvex-engine-manual VERSION OUTPUT
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zolvex-engine-manual VERSION OUTPUT\n", stderr);
        return 2;
    }
    std::ofstream page(argv[2], std::ios::binary);
    page << ManualPage(argv[1]);
    page.close();
    if (!page) {
        std::fprintf(stderr, "zolvex-engine-manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
