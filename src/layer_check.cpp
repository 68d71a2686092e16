// An empty program: the layers' libraries are linked into it whole, which
// shows that each needs nothing beyond the libraries it is allowed.
int main() { return 0; }
