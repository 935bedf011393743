#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") != 0) {
        std::fprintf(stderr, "usage: quorvi [--version]\n");
        return 2;
    }
    std::printf("quorvi %s\n", QUORVI_VERSION);
    return 0;
}
