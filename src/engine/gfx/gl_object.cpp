/*
 * Ties each GL name to the context it was made in, so that objects can be rebuilt after a context
 * is lost. ForgetContext raises a counter, which makes all existing objects dead at once without a
 * GL call. The next Create makes a fresh name and says so, and ShaderProgram::Use then compiles
 * and links again, while a GpuBuffer stays empty until its next Upload. Creating, binding and
 * releasing live objects need the context to be current.
 */
#include "engine/gfx/gl_object.hpp"

#include "base/log.hpp"

#include <GLES3/gl3.h>

#include <array>

namespace quendari::gfx {
namespace {

// GL's state belongs to the whole process, and so does what we know of it.
unsigned currentContext = 1;
bool keepCopies = true;
std::uint64_t drawCalls = 0;

constexpr const char* Precision = "\nprecision highp float;\nprecision highp int;\n";
constexpr int MaxLogLength = 2048;

void AttachShader(GLuint program, GLenum stage, const std::string& version, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::string versionLine = "#version " + version;
    // GL joins the three strings. The version line must come first, and the newline that opens
    // Precision ends it.
    const std::array<const char*, 3> texts{versionLine.c_str(), Precision, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        std::array<char, MaxLogLength> log{};
        glGetShaderInfoLog(shader, MaxLogLength, nullptr, log.data());
        // A failure is only logged; the link then fails as well, which IsLinked reports.
        Log::Error(std::string("A shader does not compile: ") + log.data());
    }
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        std::array<char, MaxLogLength> log{};
        glGetProgramInfoLog(program, MaxLogLength, nullptr, log.data());
        Log::Error(std::string("A shader program does not link: ") + log.data());
    }
}

GLenum TargetOf(GpuBuffer::Role role) {
    return role == GpuBuffer::Role::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

} // namespace

void ForgetContext() {
    // Counting starts at 1, so the 0 of a released or moved-from object never matches a context.
    ++currentContext;
}

void KeepCopiesForLostContext(bool keep) {
    keepCopies = keep;
}

bool KeepsCopiesForLostContext() {
    return keepCopies;
}

std::uint64_t DrawCallCount() {
    return drawCalls;
}

void CountDrawCall() {
    ++drawCalls;
}

// Zeroing the source's context leaves it dead, so its Release deletes nothing, though it still
// holds the name.
GlObject::GlObject(GlObject&& other) noexcept
    : _kind(other._kind), _name(other._name), _context(std::exchange(other._context, 0)) {}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // Moving onto itself would otherwise delete the very object it should keep.
    if (this != &other) {
        Release();
        _kind = other._kind;
        _name = other._name;
        _context = std::exchange(other._context, 0);
    }
    return *this;
}

bool GlObject::IsAlive() const {
    return _context == currentContext;
}

// True means that the name is new and has no contents yet, so the caller must fill it. A name from
// a lost context is simply overwritten, since it went with that context.
bool GlObject::Create() {
    if (IsAlive()) {
        return false;
    }
    switch (_kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
    _context = currentContext;
    return true;
}

void GlObject::Release() {
    // After a loss, the same number may name a different object in the new context, and deleting
    // it would destroy that one.
    if (IsAlive()) {
        switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
        }
    }
    _name = 0;
    _context = 0;
}

void GpuBuffer::Bind() {
    _object.Create();
    // GL records an index buffer's binding in the vertex array bound at the time, so the right one
    // must be bound before this is called for indices.
    glBindBuffer(TargetOf(_role), _object.Name());
}

void GpuBuffer::Upload(std::span<const std::byte> bytes) {
    Bind();
    // Replaces the whole store, so the size may change from call to call and a buffer just
    // recreated needs no special case.
    glBufferData(TargetOf(_role), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 _usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

// True tells the caller that the program was just built: its uniforms are back at their defaults,
// and locations found earlier no longer hold.
bool ShaderProgram::Use() {
    const bool isNew = _object.Create();
    if (isNew) {
        AttachShader(_object.Name(), GL_VERTEX_SHADER, _version, _vertexSource);
        AttachShader(_object.Name(), GL_FRAGMENT_SHADER, _version, _fragmentSource);
        Link(_object.Name());
    }
    glUseProgram(_object.Name());
    return isNew;
}

bool ShaderProgram::IsLinked() const {
    // Needs an earlier Use in this context, which is what creates and links the program.
    GLint linked = GL_FALSE;
    glGetProgramiv(_object.Name(), GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

int ShaderProgram::Uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use, and GL ignores values set at -1.
    return glGetUniformLocation(_object.Name(), name);
}

} // namespace quendari::gfx
