// The client executable: everything lives in the libraries; this only hands over the command line.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("qorvandel: the shell is not assembled yet");
    return 0;
}
