#pragma once

/// One view that the screens serve to the rules while they can. Until one is served, and after it is withdrawn, the
/// rules get a silent one: a view's own class is its default that does nothing.
template <class View>
class Served {
public:
    static View& get() { return *current(); }
    /// Null goes back to the silent view.
    static void serve(View* view) { current() = view ? view : &silent(); }

private:
    static View& silent() {
        static View view;
        return view;
    }
    static View*& current() {
        static View* view = &silent();
        return view;
    }
};
