namespace Lower {

// Lower without its walk, for a module that needs one.
int Steps() {
    return 0;
}

} // namespace Lower
