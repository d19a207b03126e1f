// Linked with the whole of one layer and only the layers below it: the
// link fails if the layer calls into a layer above it.
int main() { return 0; }
