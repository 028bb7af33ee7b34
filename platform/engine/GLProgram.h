// The record of a shader program: its two source files and attribute
// bindings. Nothing is compiled; a node can hold one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class GLProgram : public Ref {
 public:
  static constexpr int VERTEX_ATTRIB_POSITION = 0;
  static constexpr int VERTEX_ATTRIB_COLOR = 1;
  static constexpr int VERTEX_ATTRIB_TEX_COORD = 2;
  static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
  static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
  static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

  // Keeps the names even when a file cannot be found (its text is then
  // empty and one line is logged).
  static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
  // From source text already in memory.
  static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);

  bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
  bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);

  void bindAttribLocation(const std::string& name, int index);
  // -1 when the name is not bound.
  int getAttribLocation(const std::string& name) const;
  bool link();
  void updateUniforms() {}
  void use() {}

  const std::string& getVertexFile() const { return vertexFile_; }
  const std::string& getFragmentFile() const { return fragmentFile_; }
  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }
  const std::vector<std::pair<std::string, int>>& getAttributes() const { return attributes_; }
  bool isLinked() const { return linked_; }

 protected:
  GLProgram() = default;

  std::string vertexFile_;
  std::string fragmentFile_;
  std::string vertexSource_;
  std::string fragmentSource_;
  std::vector<std::pair<std::string, int>> attributes_;
  bool linked_ = false;
};

}  // namespace engine
