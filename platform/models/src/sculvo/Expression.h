// Arithmetic expressions over named values, compiled once when a model block
// is read and evaluated at every recomputation.
#pragma once

#include <string>
#include <vector>

namespace sculvo {

// Names known to expressions, in declaration order; an expression refers to a
// name by its index, so evaluation is a plain array lookup.
class NameTable {
public:
    int Find(const std::string& name) const;
    int Add(const std::string& name);   // -1 when the name exists already
    size_t Size() const { return names_.size(); }
    const std::string& At(size_t i) const { return names_[i]; }

private:
    std::vector<std::string> names_;
};

class Expression {
public:
    // Compiles text; false (with a reason) on a syntax error or an unknown name.
    bool Compile(const std::string& text, const NameTable& names, std::string* error);
    double Evaluate(const std::vector<double>& values) const;
    bool Empty() const { return nodes_.empty(); }

    struct Node {
        int op;          // see Expression.cpp
        double value;    // constant, or the name index
        int a, b, c;     // operand nodes, -1 when unused
    };

private:
    double Eval(int node, const std::vector<double>& values) const;
    std::vector<Node> nodes_;
    int root_ = -1;
};

}  // namespace sculvo
