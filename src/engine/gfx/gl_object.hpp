#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace quendari::gfx {

/// Call when the GL context is lost or destroyed. Every object then makes itself anew on its next use.
void ForgetContext();

/// Whether textures made from images and meshes keep their pixels and vertices once these are on the device, to upload
/// them again after a lost context. On until a program whose context is never taken away turns it off, once at
/// start-up.
void KeepCopiesForLostContext(bool keep);
[[nodiscard]] bool KeepsCopiesForLostContext();

/// Draw calls issued since the process began; subtract two readings to count a frame.
[[nodiscard]] std::uint64_t DrawCallCount();
void CountDrawCall();

/// Owns one GL name. It needs no context until Create, and is dead again once its context is forgotten.
class GlObject {
public:
    enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : _kind(kind) {}
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Release(); }

    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] unsigned Name() const { return _name; }

    /// Makes the object unless it is alive. True when it is new, and so needs its contents.
    bool Create();
    void Release();

private:
    Kind _kind;
    unsigned _name = 0;
    unsigned _context = 0;
};

/// A vertex or index buffer. Its owner uploads again when it is no longer alive.
class GpuBuffer {
public:
    enum class Role : std::uint8_t { Vertices, Indices };
    enum class Usage : std::uint8_t { Static, Stream };

    explicit GpuBuffer(Role role, Usage usage = Usage::Static) : _role(role), _usage(usage) {}

    [[nodiscard]] bool IsAlive() const { return _object.IsAlive(); }
    void Bind();

    /// Replaces the contents and leaves the buffer bound.
    void Upload(std::span<const std::byte> bytes);

private:
    GlObject _object{GlObject::Kind::Buffer};
    Role _role;
    Usage _usage;
};

/// A GLSL ES 3.00 program, compiled on first use. The sources leave out the version line and default precisions.
class ShaderProgram {
public:
    /// `version` is of the shading language; a later one than the default needs a check that the device has it.
    ShaderProgram(std::string vertexSource, std::string fragmentSource, std::string version = "300 es")
        : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)),
          _version(std::move(version)) {}

    /// Makes the program current. True when it was just linked: look up locations and set fixed uniforms then.
    /// A program that does not compile logs an error.
    bool Use();

    /// Only after Use. It waits for the driver, so ask once.
    [[nodiscard]] bool IsLinked() const;

    /// The location of a uniform, or -1. Only after Use.
    [[nodiscard]] int Uniform(const char* name) const;

private:
    std::string _vertexSource;
    std::string _fragmentSource;
    std::string _version;
    GlObject _object{GlObject::Kind::Program};
};

} // namespace quendari::gfx
