// Recursive-descent compiler and evaluator of model expressions:
//   or:  and ('||' and)*        and: cmp ('&&' cmp)*
//   cmp: sum (('<'|'<='|'>'|'>='|'=='|'!=') sum)?
//   sum: product (('+'|'-') product)*   product: unary (('*'|'/') unary)*
//   unary: ('-'|'+'|'!') unary | number | name | function '(' args ')' | '(' or ')'
// Functions: min, max, abs, sqrt, floor, round, if(condition, then, else).
#include "Expression.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sculvo {

// A linear search that returns the first match, or -1 if there is none.
int NameTable::Find(const std::string& name) const
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

int NameTable::Add(const std::string& name)
{
    // Duplicates are refused, so each name has exactly one index, in the order of declaration.
    if (Find(name) >= 0) return -1;
    names_.push_back(name);
    return static_cast<int>(names_.size() - 1);
}

namespace {

enum Op {
    kConst, kName, kNeg, kNot, kAdd, kSub, kMul, kDiv, kLt, kLe, kGt, kGe, kEq, kNe, kAnd, kOr,
    kMin, kMax, kAbs, kSqrt, kFloor, kRound, kIf
};

// Appends nodes to the caller's vector, children before their parents, and returns the root index.
// Only the first error message is kept, and after it every Make returns -1, so the recursion
// unwinds without adding nodes.
class Parser {
public:
    Parser(const std::string& text, const NameTable& names, std::vector<Expression::Node>& nodes)
        : s_(text), names_(names), nodes_(nodes) {}

    int ParseAll(std::string* error)
    {
        int root = Or();
        Skip();
        // Text left after a complete expression is an error: "1 2" stops at "2".
        if (root >= 0 && pos_ != s_.size()) Fail("unexpected '" + s_.substr(pos_, 1) + "'");
        if (!error_.empty()) {
            if (error) *error = error_;
            return -1;
        }
        return root;
    }

private:
    void Skip()
    {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    bool Accept(const char* token)
    {
        Skip();
        size_t n = std::strlen(token);
        if (s_.compare(pos_, n, token) != 0) return false;
        // "<" must not take the first character of "<=", nor "=" of "==" etc.
        if (n == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' && std::strchr("<>!=", token[0])) return false;
        pos_ += n;
        return true;
    }
    int Fail(const std::string& why)
    {
        if (error_.empty()) error_ = why;
        return -1;
    }
    int Make(int op, double value = 0, int a = -1, int b = -1, int c = -1)
    {
        if (!error_.empty()) return -1;
        // The cap of 100000 nodes bounds the memory a single expression can take.
        if (++nodeCount_ > 100000) return Fail("expression too long");
        nodes_.push_back(Expression::Node{op, value, a, b, c});
        return static_cast<int>(nodes_.size() - 1);
    }

    int Or()
    {
        int left = And();
        while (left >= 0 && Accept("||")) left = Make(kOr, 0, left, And());
        return left;
    }
    int And()
    {
        int left = Cmp();
        while (left >= 0 && Accept("&&")) left = Make(kAnd, 0, left, Cmp());
        return left;
    }
    int Cmp()
    {
        int left = Sum();
        if (left < 0) return left;
        static const struct { const char* tok; int op; } ops[] = {
            {"<=", kLe}, {">=", kGe}, {"==", kEq}, {"!=", kNe}, {"<", kLt}, {">", kGt}};
        // At most one comparison is allowed: in "a<b<c" the second "<c" is left over, and ParseAll
        // reports an unexpected '<'.
        for (const auto& o : ops)
            if (Accept(o.tok)) return Make(o.op, 0, left, Sum());
        return left;
    }
    int Sum()
    {
        int left = Product();
        for (;;) {
            if (left < 0) return left;
            // Left-associative, so "8-3-2" is (8-3)-2 = 3.
            if (Accept("+")) left = Make(kAdd, 0, left, Product());
            else if (Accept("-")) left = Make(kSub, 0, left, Product());
            else return left;
        }
    }
    int Product()
    {
        int left = Unary();
        for (;;) {
            if (left < 0) return left;
            if (Accept("*")) left = Make(kMul, 0, left, Unary());
            else if (Accept("/")) left = Make(kDiv, 0, left, Unary());
            else return left;
        }
    }
    int Unary()
    {
        // Parentheses and unary operators both pass through here, so nesting is capped at 200
        // levels; 201 opening brackets fail.
        if (++depth_ > 200) return Fail("expression nested too deeply");
        int result;
        if (Accept("-")) result = Make(kNeg, 0, Unary());
        else if (Accept("+")) result = Unary();
        else if (Accept("!")) result = Make(kNot, 0, Unary());
        else result = Primary();
        --depth_;
        return result;
    }
    int Primary()
    {
        Skip();
        if (pos_ >= s_.size()) return Fail("expression ends too early");
        char ch = s_[pos_];
        // The sign is handled by Unary, so a number starts with a digit or '.'; strtod reads as
        // far as it can, so "1.5e3" gives 1500, and a lone "." gives "bad number".
        if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.') {
            const char* start = s_.c_str() + pos_;
            char* end = nullptr;
            double v = std::strtod(start, &end);
            if (end == start) return Fail("bad number");
            pos_ += static_cast<size_t>(end - start);
            return Make(kConst, v);
        }
        if (Accept("(")) {
            int inner = Or();
            if (!Accept(")")) return Fail("missing ')'");
            return inner;
        }
        if (!(std::isalpha(static_cast<unsigned char>(ch)) || ch == '_')) return Fail("unexpected '" + std::string(1, ch) + "'");
        size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
        std::string word = s_.substr(start, pos_ - start);
        // Only a word directly followed by "(" is a function; a bare "min" is looked up as a name.
        if (Accept("(")) return Function(word);
        int index = names_.Find(word);
        if (index < 0) return Fail("unknown name " + word);
        // The name's index is stored in the double value field, and Eval converts it back.
        return Make(kName, index);
    }
    int Function(const std::string& word)
    {
        static const struct { const char* name; int op; int args; } fns[] = {
            {"min", kMin, 2}, {"max", kMax, 2}, {"abs", kAbs, 1}, {"sqrt", kSqrt, 1},
            {"floor", kFloor, 1}, {"round", kRound, 1}, {"if", kIf, 3}};
        for (const auto& f : fns) {
            if (word != f.name) continue;
            int args[3] = {-1, -1, -1};
            for (int i = 0; i < f.args; ++i) {
                // The argument count must match exactly: "min(1)" fails for lack of a comma, and
                // "min(1,2,3)" fails for lack of ')'.
                if (i > 0 && !Accept(",")) return Fail(word + "() needs " + std::to_string(f.args) + " arguments");
                args[i] = Or();
                if (args[i] < 0) return -1;
            }
            if (!Accept(")")) return Fail("missing ')' after " + word + "()");
            return Make(f.op, 0, args[0], args[1], args[2]);
        }
        return Fail("unknown function " + word);
    }

    const std::string& s_;
    const NameTable& names_;
    std::vector<Expression::Node>& nodes_;
    size_t pos_ = 0;
    int depth_ = 0;
    int nodeCount_ = 0;
    std::string error_;
};

}  // namespace

bool Expression::Compile(const std::string& text, const NameTable& names, std::string* error)
{
    nodes_.clear();
    Parser parser(text, names, nodes_);
    root_ = parser.ParseAll(error);
    // When compiling fails, the nodes are cleared, so Empty() is true and Evaluate returns 0.
    if (root_ < 0) nodes_.clear();
    return root_ >= 0;
}

double Expression::Evaluate(const std::vector<double>& values) const
{
    return root_ < 0 ? 0.0 : Eval(root_, values);
}

// Evaluates recursively from the root. The operand lambdas run only when called, which lets &&, ||
// and if skip operands they do not need.
double Expression::Eval(int i, const std::vector<double>& values) const
{
    const Node& n = nodes_[static_cast<size_t>(i)];
    auto A = [&] { return Eval(n.a, values); };
    auto B = [&] { return Eval(n.b, values); };
    switch (n.op) {
    case kConst: return n.value;
    case kName: {
        size_t index = static_cast<size_t>(n.value);
        // An index past the end of values reads 0, so a values vector shorter than the name table
        // gives zeros.
        return index < values.size() ? values[index] : 0.0;
    }
    case kNeg: return -A();
    case kNot: return A() == 0 ? 1.0 : 0.0;
    case kAdd: return A() + B();
    case kSub: return A() - B();
    case kMul: return A() * B();
    case kDiv: return A() / B();   // a non-finite result leaves its shape out
    // Comparisons give a bool, which becomes 1.0 or 0.0.
    case kLt: return A() < B();
    case kLe: return A() <= B();
    case kGt: return A() > B();
    case kGe: return A() >= B();
    case kEq: return A() == B();
    case kNe: return A() != B();
    // The C++ operators short-circuit, so B is not evaluated when A already decides the result.
    case kAnd: return (A() != 0 && B() != 0) ? 1.0 : 0.0;
    case kOr: return (A() != 0 || B() != 0) ? 1.0 : 0.0;
    // fmin and fmax return the other operand when one of them is NaN.
    case kMin: return std::fmin(A(), B());
    case kMax: return std::fmax(A(), B());
    case kAbs: return std::fabs(A());
    case kSqrt: return std::sqrt(A());
    case kFloor: return std::floor(A());
    case kRound: return std::round(A());
    // Only the chosen branch is evaluated, so if(x, 1/x, 0) never divides by a zero x.
    case kIf: return A() != 0 ? B() : Eval(n.c, values);
    default: return 0.0;
    }
}

}  // namespace sculvo
