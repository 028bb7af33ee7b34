attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
void main() { gl_Position = a_position; }
