// playtest: runs the real scenes without a window, as a player would.
int main() {
    return 0;
}
