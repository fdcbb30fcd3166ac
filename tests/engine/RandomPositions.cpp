#include "RandomPositions.h"

#include "Geometry.h"
#include "PositionText.h"

#include <stdexcept>

// Raw generator output only: the standard distributions differ between
// libraries, and the positions must not.
std::vector<std::string> RandomColumns(int size, std::mt19937& random) {
    const unsigned red = 1 + random() % 10;
    const unsigned blue = 1 + random() % 10;
    const unsigned empty = 1 + random() % 10;
    const unsigned blocked = random() % 4 == 0 ? random() % 3 : 0;
    const unsigned total = red + blue + empty + blocked;
    const TGeometry& g = TGeometry::For(size);
    std::vector<std::string> columns;
    for (int c = 0; c < g.Columns(); ++c) {
        std::string column;
        for (int i = 0; i < g.ColumnLength(c); ++i) {
            const unsigned r = random() % total;
            column += r < red ? 'r' : r < red + blue ? 'b' : r < red + blue + empty ? '.' : 'x';
        }
        columns.push_back(column);
    }
    // Now and then one side keeps only a ball or three, so that blocked
    // sides and answers worth nothing come up as well.
    if (random() % 4 == 0) {
        const char few = random() % 2 ? 'r' : 'b';
        unsigned keep = 1 + random() % 3;
        for (std::string& column : columns)
            for (char& ch : column)
                if (ch == few) {
                    if (keep > 0 && random() % 8 == 0)
                        --keep;
                    else
                        ch = '.';
                }
    }
    return columns;
}

TPosition PositionOf(int size, const std::vector<std::string>& columns) {
    const TPosition p = PositionOfColumns(columns);
    if (p.Masks->Size() != size) throw std::invalid_argument("columns of another size");
    return p;
}

TRandomCase RandomCase(int k, std::mt19937& random) {
    const int size = 4 + k % 3;
    return {PositionOf(size, RandomColumns(size, random)), k % 2 ? csBlue : csRed};
}
