#include "book/book_builder.h"
#include "book/book_file.h"
#include "harness.h"
#include "pgn/reader.h"
#include "support/book_walk.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace torva {
namespace {

std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A book goes beside a draft that is renamed over it, and so needs a real folder, made once. It is
// made in memory where the system has a place for that, since the draft is synced before the
// rename.
class BookFolder {
public:
    BookFolder() {
        const std::filesystem::path memory = "/dev/shm";
        const auto base = is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        std::string name = (base / "fuzz-book-XXXXXX").string();
        require(mkdtemp(name.data()) != nullptr);
        folder = name;
    }
    BookFolder(const BookFolder&) = delete;
    BookFolder& operator=(const BookFolder&) = delete;
    ~BookFolder() { std::filesystem::remove_all(folder); }

    std::string book() const { return folder / "book"; }

private:
    std::filesystem::path folder;
};

} // namespace
} // namespace torva

// The first byte gives the ply limit, and the rest is the file of games.
void torva::fuzz(std::string_view input) {
    if (input.empty()) return;
    const int plyLimit = 1 + static_cast<unsigned char>(input.front());
    const std::string games = fileHolding(input.substr(1));

    std::vector<GameRecord> records;
    FileProblem problem;
    require(loadPgnFile(games, records, problem, {}));
    const BookMap walked = bookByWalking(records, plyLimit);

    // An old book, which a build that files nothing must leave as it was.
    static const BookFolder folder;
    const std::string oldBook = encodeBook({});
    std::ofstream(folder.book(), std::ios::binary) << oldBook;

    BookBuilder builder;
    const std::vector<std::string> failure = builder.buildBook(games, folder.book(), plyLimit);
    const std::string written = readWhole(folder.book());
    if (walked.empty()) {
        require(!failure.empty() && written == oldBook);
        return;
    }
    require(failure.empty());
    std::istringstream book(written);
    require(decodeBook(book) == walked);
}
