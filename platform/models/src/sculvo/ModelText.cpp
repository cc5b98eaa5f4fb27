// Reader of the model block text.
#include "ModelText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sculvo {
namespace {

// 1 << 20 bytes, that is 1 MiB.
const size_t kMaxBlock = 1 << 20;
// Each side is at most 1024 pixels, so a texture holds at most 3 MiB of RGB.
const int kMaxTextureSide = 1024;

std::string Trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

bool IsName(const std::string& s)
{
    // A name has 1 to 31 characters and starts with a letter or underscore: "_a1" is valid and
    // "1a" is not.
    if (s.empty() || s.size() > 31 || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Splits at commas outside parentheses.
std::vector<std::string> SplitArgs(const std::string& s)
{
    std::vector<std::string> parts;
    int depth = 0;
    std::string cur;
    for (char c : s) {
        // Commas inside parentheses do not split, so "min(a, b), c" gives "min(a, b)" and "c".
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // An empty input gives no parts, but "a," gives "a" and an empty part, which callers can
    // reject.
    if (!Trim(cur).empty() || !parts.empty()) parts.push_back(Trim(cur));
    return parts;
}

// "key=expr" with key a plain word and the "=" not part of "==".
bool SplitOption(const std::string& arg, std::string* key, std::string* value)
{
    size_t eq = arg.find('=');
    // Fails when there is no '=', when '=' comes first, or when it starts "==". "a<=b" also fails,
    // because "a<" is not a name, so the argument stays a positional expression.
    if (eq == std::string::npos || eq == 0 || (eq + 1 < arg.size() && arg[eq + 1] == '=')) return false;
    std::string k = Trim(arg.substr(0, eq));
    if (!IsName(k)) return false;
    *key = k;
    *value = Trim(arg.substr(eq + 1));
    return true;
}

// Clamps and then rounds to the nearest value: 127.6 gives 128, -3 gives 0 and 300 gives 255.
uint8_t Channel(double v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v + 0.5); }

// '.' and 'w' are both white; any other character not in the table returns false.
bool PixelColour(char c, uint8_t rgb[3])
{
    static const struct { char c; uint8_t r, g, b; } palette[] = {
        {'.', 255, 255, 255}, {'w', 255, 255, 255}, {'k', 0, 0, 0},     {'b', 0, 70, 140},
        {'r', 200, 30, 30},   {'g', 128, 128, 128}, {'s', 190, 190, 195}, {'y', 240, 200, 40}};
    for (const auto& p : palette)
        if (p.c == c) {
            rgb[0] = p.r;
            rgb[1] = p.g;
            rgb[2] = p.b;
            return true;
        }
    return false;
}

class Reader {
public:
    Reader(ModelText& m) : m_(m) {}

    bool Run(const std::string& text, std::string* error)
    {
        size_t pos = 0;
        bool ok = true;
        // All lines are split first, so a texture statement can take the lines after it as pixel
        // rows. A final newline adds no empty line, and a trailing '\r' is later removed by Trim.
        while (ok && pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            lines_.push_back(text.substr(pos, end - pos));
            pos = end + 1;
        }
        for (next_ = 0; ok && next_ < lines_.size();) {
            lineNo_ = static_cast<int>(next_ + 1);
            std::string line = lines_[next_++];
            size_t hash = line.find('#');
            // '#' starts a comment anywhere on a statement line, including inside an expression.
            if (hash != std::string::npos) line.erase(hash);
            line = Trim(line);
            if (line.empty()) continue;
            ok = Statement(line);
        }
        // A block that is empty or holds only comments fails here.
        if (ok && !sawMagic_) ok = Fail("not a model block (no \"sculvo 1\" line)");
        if (!ok && error) *error = "line " + std::to_string(lineNo_) + ": " + error_;
        return ok;
    }

private:
    bool Fail(const std::string& why)
    {
        error_ = why;
        return false;
    }

    bool Compile(const std::string& text, Expression* e)
    {
        std::string why;
        if (!e->Compile(text, m_.names, &why)) return Fail(why + " in \"" + text + "\"");
        return true;
    }

    bool Statement(const std::string& line)
    {
        size_t sp = 0;
        while (sp < line.size() && !std::isspace(static_cast<unsigned char>(line[sp]))) ++sp;
        std::string word = line.substr(0, sp);
        std::string rest = Trim(line.substr(sp));
        if (!sawMagic_) {
            // The first non-empty line must be exactly "sculvo 1", after comments are removed and
            // spaces trimmed.
            if (word != "sculvo" || rest != "1") return Fail("not a model block (no \"sculvo 1\" line)");
            sawMagic_ = true;
            return true;
        }
        if (word == "name") {
            m_.name = rest;
            return true;
        }
        // param and let differ only in the flag that is stored.
        if (word == "param" || word == "let") return Define(word == "param", rest);
        if (word == "view") return View(rest);
        if (word == "texture") return TextureBlock(rest);
        if (word == "material") return MaterialLine(rest);
        static const struct { const char* word; ShapeKind kind; } shapes[] = {
            {"box", ShapeKind::Box},         {"cylinder", ShapeKind::Cylinder}, {"plate", ShapeKind::Plate},
            {"circle", ShapeKind::Circle},   {"ellipse", ShapeKind::Ellipse},   {"line", ShapeKind::Line},
            {"dim", ShapeKind::Dim}};
        for (const auto& s : shapes)
            if (word == s.word) return ShapeLine(s.kind, rest);
        return Fail("unknown statement " + word);
    }

    bool Define(bool isParam, const std::string& rest)
    {
        size_t eq = rest.find('=');
        if (eq == std::string::npos) return Fail("expected NAME = expression");
        std::string name = Trim(rest.substr(0, eq));
        if (!IsName(name)) return Fail("bad name \"" + name + "\"");
        Definition d;
        d.isParam = isParam;
        if (!Compile(Trim(rest.substr(eq + 1)), &d.expr)) return false;
        d.index = m_.names.Add(name);   // after compiling: a definition cannot use itself
        // Redefining a name fails here even when its expression uses that name, because the
        // earlier definition makes the compile succeed.
        if (d.index < 0) return Fail("name " + name + " defined twice");
        m_.definitions.push_back(std::move(d));
        return true;
    }

    bool View(const std::string& rest)
    {
        std::vector<std::string> args = SplitArgs(rest);
        if (args.size() != 3) return Fail("view needs x, y, z");
        // A later view line replaces the earlier one completely.
        m_.view.assign(3, Expression());
        for (int i = 0; i < 3; ++i)
            if (!Compile(args[i], &m_.view[i])) return false;
        return true;
    }

    bool TextureBlock(const std::string& rest)
    {
        char name[64] = {0};
        int w = 0, h = 0;
        // Text after the height is ignored; the 63-character buffer is further limited to 31
        // characters by IsName.
        if (std::sscanf(rest.c_str(), "%63s %d %d", name, &w, &h) != 3 || !IsName(name) || w <= 0 || h <= 0 ||
            w > kMaxTextureSide || h > kMaxTextureSide)
            return Fail("expected texture NAME WIDTH HEIGHT");
        Texture t;
        t.name = name;
        t.width = w;
        t.height = h;
        t.rgb.reserve(static_cast<size_t>(w) * h * 3);
        for (int row = 0; row < h; ++row) {
            // Rows are the lines that follow, read raw: they are trimmed but not stripped of
            // comments, so a '#' is an unknown pixel and a blank line has the wrong length.
            // lineNo_ follows the rows so errors point at the right line.
            if (next_ >= lines_.size()) return Fail("texture " + t.name + " has too few rows");
            lineNo_ = static_cast<int>(next_ + 1);
            std::string pixels = Trim(lines_[next_++]);
            if (static_cast<int>(pixels.size()) != w) return Fail("texture row must have " + std::to_string(w) + " pixels");
            for (char c : pixels) {
                uint8_t rgb[3];
                if (!PixelColour(c, rgb)) return Fail(std::string("unknown pixel '") + c + "'");
                t.rgb.insert(t.rgb.end(), rgb, rgb + 3);
            }
        }
        // The duplicate check runs after the rows are read, so the error is reported at the
        // texture's last row.
        for (const Texture& o : m_.textures)
            if (o.name == t.name) return Fail("texture " + t.name + " defined twice");
        m_.textures.push_back(std::move(t));
        return true;
    }

    bool MaterialLine(const std::string& rest)
    {
        std::vector<std::string> args = SplitArgs(rest);
        // Name, R, G, B and options; the name is not checked with IsName.
        if (args.size() < 4) return Fail("expected material NAME, R, G, B");
        Material mat;
        mat.name = args[0];
        for (int i = 0; i < 3; ++i) {
            char* end = nullptr;
            double v = std::strtod(args[i + 1].c_str(), &end);
            // The whole argument must be a number, so "12x" is rejected; values are clamped
            // through Channel.
            if (end == args[i + 1].c_str() || *end) return Fail("material colour must be numbers");
            (i == 0 ? mat.red : i == 1 ? mat.green : mat.blue) = Channel(v);
        }
        for (size_t i = 4; i < args.size(); ++i) {
            std::string key, value;
            if (!SplitOption(args[i], &key, &value)) return Fail("bad material option \"" + args[i] + "\"");
            if (key == "texture") {
                // The texture must be defined earlier in the block; the material stores its index
                // in the texture list.
                for (size_t t = 0; t < m_.textures.size(); ++t)
                    if (m_.textures[t].name == value) mat.texture = static_cast<int>(t);
                if (mat.texture < 0) return Fail("unknown texture " + value);
            } else if (key == "u") {
                if (!Compile(value, &mat.sizeU)) return false;
            } else if (key == "v") {
                if (!Compile(value, &mat.sizeV)) return false;
            } else {
                return Fail("unknown material option " + key);
            }
        }
        // Textured materials come first, so texture numbers are the same
        // whether a reader counts every material or only the textured ones.
        if (mat.texture >= 0 && !m_.materials.empty() && m_.materials.back().texture < 0)
            return Fail("textured materials must come before the others");
        m_.materials.push_back(std::move(mat));
        return true;
    }

    bool ShapeLine(ShapeKind kind, const std::string& rest)
    {
        Shape shape;
        shape.kind = kind;
        shape.line = lineNo_;
        // Options may appear anywhere among the positional arguments; a repeated option is
        // compiled again over the earlier one.
        for (const std::string& arg : SplitArgs(rest)) {
            std::string key, value;
            if (SplitOption(arg, &key, &value)) {
                Expression* target = key == "pen" ? &shape.pen : key == "mat" ? &shape.material
                                   : key == "if" ? &shape.condition : key == "seg" ? &shape.segments : nullptr;
                if (!target) return Fail("unknown option " + key);
                if (!Compile(value, target)) return false;
                continue;
            }
            // An empty positional argument, as in "1,,2", is rejected.
            if (arg.empty()) return Fail("empty argument");
            shape.args.emplace_back();
            if (!Compile(arg, &shape.args.back())) return false;
        }
        size_t n = shape.args.size();
        bool countOk = false;
        switch (kind) {
        case ShapeKind::Box: countOk = n == 6; break;
        case ShapeKind::Cylinder: countOk = n == 7; break;
        case ShapeKind::Plate: countOk = n == 9; break;
        case ShapeKind::Circle: countOk = n == 7; break;
        case ShapeKind::Ellipse: countOk = n == 10 || n == 12; break;
        // Any multiple of three from six is accepted: 6, 9, 12 and so on.
        case ShapeKind::Line: countOk = n >= 6 && n % 3 == 0; break;
        case ShapeKind::Dim: countOk = n == 6; break;
        }
        if (!countOk) return Fail("wrong number of arguments");
        m_.shapes.push_back(std::move(shape));
        return true;
    }

    ModelText& m_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    int lineNo_ = 0;
    bool sawMagic_ = false;
    std::string error_;
};

}  // namespace

bool ParseModelText(const char* text, size_t length, ModelText* out, std::string* error)
{
    // Null input and blocks over 1 MiB are rejected before the text is scanned.
    if (!text || !out || length > kMaxBlock) {
        if (error) *error = "no block, or a block over 1 MB";
        return false;
    }
    // A block may carry a terminating NUL; anything after it is not text.
    size_t used = 0;
    while (used < length && text[used] != '\0') ++used;
    std::string s(text, used);
    // The reader writes straight into *out, so after a failure out may hold what was read before
    // the failing line.
    return Reader(*out).Run(s, error);
}

}  // namespace sculvo
